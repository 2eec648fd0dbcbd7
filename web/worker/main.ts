// The decoder worker's entry: placeholder until the decoder lands.
export {};
