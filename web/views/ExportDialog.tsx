// The picture export: the dialog with its three buttons and the out-of-sight sheet that becomes the JPEG.
import type { JSX, RefObject } from "preact";
import type { Translate } from "../i18n/language";
import type { ExportRequest } from "./cells";
import { deckView, type DeckHost } from "./DeckView";

/** The sheet's width in CSS pixels: both decks side by side, or one deck. */
export const sheetWidths = { both: 832, one: 420 } as const;

/** The renderer's settings, the same for every export. */
export const jpegSettings = { quality: 0.92, pixelRatio: 2, backgroundColor: "white" } as const;

export type RenderJpeg = (element: HTMLElement, settings: typeof jpegSettings) => Promise<string>;

export interface ExportHost {
  deck: DeckHost;
  t: Translate;
  creditLine: string;
  sheet: RefObject<HTMLDivElement>;
  report(promise: Promise<unknown>): Promise<unknown>;
  exportSheet(copy: boolean): Promise<void>;
  close(): void;
}

function resultWord(t: Translate, request: ExportRequest): string | undefined {
  if (request.side !== undefined) return undefined;
  if (request.game.Result === "Win") return t("exportVictory");
  if (request.game.Result === "Loss") return t("exportDefeat");
  return undefined;
}

/** No key and no click beside it closes the dialog; only its close button or a finished export. */
export function exportDialog(host: ExportHost, request: ExportRequest): JSX.Element[] {
  const { t } = host;
  const { game, side } = request;
  const both = side === undefined;
  const word = resultWord(t, request);
  return [
    <div key="dialog" class="modal">
      <div class="dialog actions">
        <button onClick={() => host.report(host.exportSheet(true))}>{t("copyImage")}</button>
        <button onClick={() => host.report(host.exportSheet(false))}>{t("saveJpeg")}</button>
        <button onClick={host.close}>{t("close")}</button>
      </div>
    </div>,
    <div key="sheet" class="export">
      <div class="sheet" ref={host.sheet} style={{ width: `${both ? sheetWidths.both : sheetWidths.one}px` }}>
        <div class={both ? "two" : undefined}>
          {both
            ? [deckView(host.deck, game, 0, true, true), deckView(host.deck, game, 1, true, true)]
            : deckView(host.deck, game, side, true)}
        </div>
        <footer>
          {word !== undefined && <b>{word}</b>}
          <small>{host.creditLine}</small>
        </footer>
      </div>
    </div>,
  ];
}

/**
 * Turns the sheet into a JPEG and hands it to the host. Every picture is decoded first (a failed one is
 * left out); any failure rejects, and the caller's dialog stays open.
 */
export async function renderSheet(sheet: HTMLElement, render: RenderJpeg): Promise<string> {
  const pictures = [...sheet.querySelectorAll("img")];
  await Promise.all(pictures.map((picture) => picture.decode().catch(() => undefined)));
  return render(sheet, jpegSettings);
}
