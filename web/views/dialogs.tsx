// The consent dialog, which asks once whether replays may be shared, and the options dialog.
import type { JSX } from "preact";
import type { AppApi, SettingsPatch } from "../host/appApi";
import type { UserSettings } from "../host/types";
import { zoomSteps } from "../host/zoomKeys";
import type { Translate } from "../i18n/language";

export interface DialogHost {
  api: AppApi;
  t: Translate;
  report(promise: Promise<unknown>): Promise<unknown>;
}

/** Saves a settings patch that holds only the key a control changes. */
function saveSettings(host: DialogHost, patch: SettingsPatch) {
  return host.report(host.api.settings(patch));
}

/** No close button and no other way out: it stays until the snapshot holds an answer. */
export function consentDialog(host: DialogHost): JSX.Element {
  const { t } = host;
  return (
    <div class="modal">
      <div class="dialog">
        <h3>{t("replaySharingQuestion")}</h3>
        <p>{t("replaySharingPurpose")}</p>
        <p>{t("replaySharingOptional")}</p>
        <button onClick={() => host.report(host.api.link("privacy"))}>{t("replaySharingPrivacy")}</button>
        <div class="actions">
          <button onClick={() => saveSettings(host, { ShareReplays: false })}>{t("replaySharingSkip")}</button>
          <button onClick={() => saveSettings(host, { ShareReplays: true })}>{t("replaySharingAccept")}</button>
        </div>
      </div>
    </div>
  );
}

/** The language choices: the system's, then each language named in itself. */
export const languageChoices = ["system", "ko", "ja", "en"] as const;
const languageNames: Record<string, string> = { ko: "한국어", ja: "日本語", en: "English" };

export interface OptionsHost extends DialogHost {
  creditLine: string;
  close(): void;
}

/** The controls show the snapshot's settings only; a saved change shows once the next snapshot has it. */
export function optionsDialog(host: OptionsHost, settings: UserSettings): JSX.Element {
  const { t } = host;
  const selected = (event: Event) => (event.currentTarget as HTMLSelectElement).value;
  return (
    <div class="modal">
      <div class="dialog">
        <h3>{t("options")}</h3>
        <label>
          {t("language")}
          <select value={settings.Language} onChange={(event) => saveSettings(host, { Language: selected(event) })}>
            {languageChoices.map((value) => (
              <option key={value} value={value}>
                {value === "system" ? t("systemLanguage") : languageNames[value]}
              </option>
            ))}
          </select>
        </label>
        <label>
          {t("zoom")}
          <select
            value={String(settings.Zoom)}
            onChange={(event) => saveSettings(host, { Zoom: Number(selected(event)) })}
          >
            {zoomSteps.map((value) => (
              <option key={value} value={String(value)}>{`${value}%`}</option>
            ))}
          </select>
        </label>
        <p>
          {t("images")} <button onClick={() => host.report(host.api.images())}>{t("choose")}</button>
          <button onClick={() => saveSettings(host, { Images: "" })}>{t("useAutoImages")}</button>
        </p>
        <button onClick={() => host.report(host.api.link("privacy"))}>{t("replaySharingPrivacy")}</button>
        <label>
          <input
            type="checkbox"
            checked={settings.ShareReplays === true}
            onChange={(event) =>
              saveSettings(host, { ShareReplays: (event.currentTarget as HTMLInputElement).checked })
            }
          />
          {t("replaySharingEnable")}
        </label>
        <button onClick={() => host.report(host.api.link("commons"))}>{host.creditLine}</button>
        <p>
          <button onClick={host.close}>{t("close")}</button>
        </p>
      </div>
    </div>
  );
}
