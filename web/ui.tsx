// The interface script: placeholder until the views land.
import { render } from "preact";

render(<main>zephlora</main>, document.getElementById("root")!);
