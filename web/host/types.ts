// What the host's `config` command answers.
export interface UserSettings {
  Images: string;
  Language: "system" | "ko" | "ja" | "en" | string;
  ShareReplays: boolean | null;
  Zoom: number;
  [other: string]: unknown;
}

export interface HostConfig {
  folder: string;
  settings: UserSettings;
}
