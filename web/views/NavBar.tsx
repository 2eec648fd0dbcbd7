// The navigation bar: import, folder and refresh, then the loading spinner and the card-art status.
import type { JSX } from "preact";
import type { AppApi, AppState } from "../host/appApi";
import type { Translate } from "../i18n/language";

export function navBar(
  api: AppApi,
  snapshot: AppState,
  t: Translate,
  report: (promise: Promise<unknown>) => Promise<unknown>,
): JSX.Element {
  return (
    <nav>
      <button onClick={() => report(api.files())}>{`\u21A7 ${t("import")}`}</button>
      <button onClick={() => report(api.folder())}>{`\u25B1 ${t("folder")}`}</button>
      <button onClick={() => report(api.refresh())}>{`\u21BB ${t("refresh")}`}</button>
      <small class="nav-status">
        {snapshot.replayLoading && <span class="replay-spinner" role="status" aria-label={t("loadingReplays")} />}
        {t(snapshot.artStatus, snapshot.downloadMB)}
        {snapshot.artFailure !== "" && <span class="art-failure">{`: ${snapshot.artFailure}`}</span>}
      </small>
    </nav>
  );
}
