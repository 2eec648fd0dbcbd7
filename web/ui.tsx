// The interface script. Importing the page's modules sets them up in their load order; the views mount last.
import { render } from "preact";
import { useEffect, useState } from "preact/hooks";
import { appApi } from "./host/boot";
import type { AppApi, AppState } from "./host/appApi";

/** Shown until the views land: the listed matches by hash, and a failed start-up's text. */
function Placeholder({ api }: { api: AppApi }) {
  const [snapshot, setSnapshot] = useState<AppState>();
  const [failure, setFailure] = useState<string>();
  useEffect(() => {
    const read = () =>
      api.state().then(setSnapshot, (error: unknown) => setFailure(String((error as Error)?.message ?? error)));
    read();
    return api.changed(read);
  }, [api]);
  return (
    <main>
      <h1>zephlora</h1>
      {failure && <p class="error">{failure}</p>}
      {snapshot && (
        <ul class="matches" data-loading={String(snapshot.replayLoading)}>
          {snapshot.games.map((game) => (
            <li key={game.Hash}>{game.Hash}</li>
          ))}
        </ul>
      )}
    </main>
  );
}

render(<Placeholder api={appApi} />, document.getElementById("root")!);
