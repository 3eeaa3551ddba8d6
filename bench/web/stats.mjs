// Medians with their spread, as every table of the web benchmarks gives them.
export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// "median (min–max)" with `digits` decimals.
export const spread = (values, digits = 1) =>
  `${median(values).toFixed(digits)} (${Math.min(...values).toFixed(digits)}–` +
  `${Math.max(...values).toFixed(digits)})`;

export const kb = (bytes) => (bytes / 1024).toFixed(1);

// The order of `items` for round `round`: each round starts with the next one, so that none
// always comes first or always follows the same one.
export const rotated = (items, round) =>
  items.map((_, i) => items[(round + i) % items.length]);
