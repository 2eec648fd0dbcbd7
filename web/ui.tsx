// The interface script: the bridge first, then a placeholder until the views land.
import { render } from "preact";
import "./host/bridge";
import "./host/state";

// The decoder worker, loaded from the embedded files like this script.
new Worker("worker.js");

render(<main>zephlora</main>, document.getElementById("root")!);
