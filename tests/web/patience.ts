// Run before every page test file: the DOM testing library's waits (`waitFor`, `findBy...`) give up after
// minutes rather than after their default second, so a loaded machine makes a test slower, never failed.
// (Below the test time-out of vitest.config.ts, so that a wait that never ends reports what it waited for.)
import { configure } from "@testing-library/preact";

configure({ asyncUtilTimeout: 300_000 });
