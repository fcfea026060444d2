// Times our Delaunay triangulation and delaunator on the same 100,000 points, and prints both.
// Usage: node bench/geometry/compare-delaunay.mjs [path to penloom-bench]
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import Delaunator from "delaunator";

// DelaunayBench.cpp triangulates the same points; change both together.
const pointCount = 100000;
const side = 1000;

function benchmarkPoints() {
  let state = 12345;
  const next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (state / 4294967296) * side;
  };
  const coordinates = new Float64Array(2 * pointCount);
  for (let i = 0; i < coordinates.length; ++i) coordinates[i] = next();
  return coordinates;
}

// Each side reports its best run in CPU time, which leaves out warm-up and other load on the machine.
const runs = 7;

function timeDelaunator() {
  const coordinates = benchmarkPoints();
  let triangles = 0;
  const times = Array.from({ length: runs }, () => {
    const before = process.cpuUsage();
    triangles = new Delaunator(coordinates).triangles.length / 3;
    const { user, system } = process.cpuUsage(before);
    return (user + system) / 1000;
  });
  return { time: Math.min(...times), triangles };
}

function timePenloom(program) {
  const options = ["--benchmark_filter=^delaunayTriangulation$", `--benchmark_repetitions=${runs}`, "--benchmark_format=json"];
  const { benchmarks } = JSON.parse(execFileSync(program, options));
  const iterations = benchmarks.filter((run) => run.run_type === "iteration");
  return { time: Math.min(...iterations.map((run) => run.cpu_time)), triangles: iterations[0].triangles };
}

const program = process.argv[2] ?? fileURLToPath(new URL("../../build/release/bench/penloom-bench", import.meta.url));
const ours = timePenloom(program);
const theirs = timeDelaunator();
console.log(`${pointCount} points`);
console.log(`Penloom     ${ours.time.toFixed(1)} ms, ${ours.triangles} triangles`);
console.log(`delaunator  ${theirs.time.toFixed(1)} ms, ${theirs.triangles} triangles`);
console.log(`speed-up    ${(theirs.time / ours.time).toFixed(2)}×`);
