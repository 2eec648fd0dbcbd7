// The page component: the state cells, the placeholder before the first snapshot, and the frame with its
// title bar, navigation, error bar, three columns and overlays.
import { useEffect, useRef, useState } from "preact/hooks";
import type { AppState } from "../host/appApi";
import { englishLabel } from "../i18n/language";
import type { ExportRequest, HoverCard } from "./cells";
import { activeChoice, groupCombos } from "./combos";
import { deckView, type DeckHost } from "./DeckView";
import { consentDialog, optionsDialog } from "./dialogs";
import { useViewEnv } from "./env";
import { exportDialog, renderSheet } from "./ExportDialog";
import { filterColumn } from "./FilterColumn";
import { historyPanel } from "./HistoryPanel";
import { createLooks } from "./looks";
import { navBar } from "./NavBar";
import { statsPanel } from "./StatsPanel";
import { TitleBar } from "./TitleBar";

/** The text a failure shows in the error bar: its message when it has one, else the failure itself. */
export function failureText(failure: unknown): string {
  const message = (failure as { message?: unknown } | null | undefined)?.message;
  return message !== undefined && message !== null ? String(message) : String(failure);
}

export function App() {
  const env = useViewEnv();
  const { api } = env;

  const [snapshot, setSnapshot] = useState<AppState | undefined>(undefined);
  const [picks, setPicks] = useState<number[]>([]);
  const [selectedCombo, setSelectedCombo] = useState("");
  const [selectedHash, setSelectedHash] = useState("");
  const [statTab, setStatTab] = useState(0);
  const [optionsOpen, setOptionsOpen] = useState(false);
  const [errorText, setErrorText] = useState("");
  const [hoverCard, setHoverCard] = useState<HoverCard | undefined>(undefined);
  const [exportRequest, setExportRequest] = useState<ExportRequest | undefined>(undefined);
  // The export sheet's element, which the picture is rendered from.
  const sheet = useRef<HTMLDivElement>(null);

  /** The one way into the error bar: a failed player action shows its text there. */
  const report = (promise: Promise<unknown>) =>
    promise.catch((failure: unknown) => {
      setErrorText(failureText(failure));
    });

  const openWebsite = () => report(api.link("website"));

  /** Renders the sheet, hands the picture to the host, and closes the export once the host has it. */
  const exportSheet = async (copy: boolean) => {
    const element = sheet.current;
    if (!element) throw new Error("The export sheet is not shown");
    await api.export(await renderSheet(element, env.renderJpeg), copy);
    setExportRequest(undefined);
  };

  useEffect(() => {
    const read = () => void report(api.state().then(setSnapshot));
    const unsubscribe = api.changed(read);
    read();
    return unsubscribe;
  }, [api]);

  if (snapshot === undefined) {
    return (
      <>
        <TitleBar website={openWebsite} label={englishLabel} />
        <p>{errorText || "\u2026"}</p>
      </>
    );
  }

  const looks = createLooks(snapshot, (key) => api.art(key), env.tables);
  const { t } = looks;
  const combos = groupCombos(snapshot.games, picks);
  const { activeCombo, comboGames, activeGame } = activeChoice(combos, selectedCombo, selectedHash);
  const exportOpen = exportRequest !== undefined;
  const deckHost: DeckHost = { looks, exportOpen, setHoverCard, setExportRequest };
  const dialogHost = { api, t, report };

  return (
    <div class="app-window">
      <TitleBar options={() => setOptionsOpen(true)} website={openWebsite} label={t} />
      {navBar(api, snapshot, t, report)}
      {errorText !== "" && (
        <button class="error" onClick={() => setErrorText("")}>
          {`${errorText} \u00D7`}
        </button>
      )}
      <div class="columns">
        {filterColumn(
          {
            looks,
            picks,
            setPicks,
            selectCombo: (combo, newestHash) => {
              setSelectedCombo(combo);
              setSelectedHash(newestHash);
            },
          },
          combos,
          activeCombo,
        )}
        <div class="middle">
          {statsPanel({ ...deckHost, statTab, setStatTab }, activeGame)}
          {historyPanel({ looks, setSelectedHash, setExportRequest, now: env.now }, comboGames, activeGame)}
        </div>
        <article>
          {activeGame ? [deckView(deckHost, activeGame, 0), deckView(deckHost, activeGame, 1)] : t("noGames")}
        </article>
      </div>
      {hoverCard && !exportOpen && (
        <img
          class="hovercard"
          src={hoverCard.url}
          alt=""
          style={{ left: `${hoverCard.left}px`, top: `${hoverCard.top}px` }}
        />
      )}
      {(snapshot.settings.ShareReplays === null || snapshot.settings.ShareReplays === undefined) &&
        consentDialog(dialogHost)}
      {optionsOpen &&
        optionsDialog(
          { ...dialogHost, creditLine: env.creditLine, close: () => setOptionsOpen(false) },
          snapshot.settings,
        )}
      {exportRequest &&
        exportDialog(
          {
            deck: deckHost,
            t,
            creditLine: env.creditLine,
            sheet,
            report,
            exportSheet,
            close: () => setExportRequest(undefined),
          },
          exportRequest,
        )}
    </div>
  );
}
