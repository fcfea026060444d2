// Times our marching squares and d3-contour on the same samples and levels, and prints both.
// Usage: node bench/geometry/compare-contours.mjs [path to penloom-bench]
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { contours } from "d3-contour";

// MarchingSquaresBench.cpp traces the same samples at the same levels; change both together.
const samplesPerSide = 1000;
const levels = [-1.35, -1.05, -0.75, -0.45, -0.15, 0.15, 0.45, 0.75, 1.05, 1.35];
const height = (x, y) =>
  Math.sin(x * 0.031) * Math.cos(y * 0.027) + 0.5 * Math.sin((x + 2 * y) * 0.013) + 0.25 * Math.sin(x * 0.11 - y * 0.07);

// Each side reports its best run in CPU time, which leaves out warm-up and other load on the machine.
const runs = 7;

function timeD3() {
  const samples = Float64Array.from({ length: samplesPerSide ** 2 }, (_, i) =>
    height(i % samplesPerSide, Math.floor(i / samplesPerSide)),
  );
  const trace = contours().size([samplesPerSide, samplesPerSide]).thresholds(levels);
  const times = Array.from({ length: runs }, () => {
    const before = process.cpuUsage();
    trace(samples);
    const { user, system } = process.cpuUsage(before);
    return (user + system) / 1000;
  });
  return Math.min(...times);
}

function timePenloom(program) {
  const options = ["--benchmark_filter=^marchingSquares$", `--benchmark_repetitions=${runs}`, "--benchmark_format=json"];
  const { benchmarks } = JSON.parse(execFileSync(program, options));
  return Math.min(...benchmarks.filter((run) => run.run_type === "iteration").map((run) => run.cpu_time));
}

const program = process.argv[2] ?? fileURLToPath(new URL("../../build/release/bench/penloom-bench", import.meta.url));
const ours = timePenloom(program);
const theirs = timeD3();
console.log(`${samplesPerSide} × ${samplesPerSide} samples, ${levels.length} levels`);
console.log(`Penloom     ${ours.toFixed(1)} ms`);
console.log(`d3-contour  ${theirs.toFixed(1)} ms`);
console.log(`speed-up    ${(theirs / ours).toFixed(1)}×`);
