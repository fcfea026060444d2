// Times our Delaunay triangulation and delaunator on the same point sets, and prints both.
// Usage: node bench/geometry/compare-delaunay.mjs [path to penloom-bench]
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import Delaunator from "delaunator";

// DelaunayBench.cpp triangulates the same points; change both together.
const side = 1000;

function uniformPoints(count) {
  let state = 12345;
  const next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (state / 4294967296) * side;
  };
  const coordinates = new Float64Array(2 * count);
  for (let i = 0; i < coordinates.length; ++i) coordinates[i] = next();
  return coordinates;
}

function collinearPoints(count) {
  const coordinates = new Float64Array(2 * count);
  for (let i = 0; i < count; ++i) {
    coordinates[2 * i] = (i * side) / count;
    coordinates[2 * i + 1] = (i * side) / (2 * count);
  }
  return coordinates;
}

function pointsOnACircle(count) {
  const coordinates = new Float64Array(2 * count);
  for (let i = 0; i < count; ++i) {
    const angle = (2 * Math.PI * i) / count;
    coordinates[2 * i] = (side / 2) * (1 + Math.cos(angle));
    coordinates[2 * i + 1] = (side / 2) * (1 + Math.sin(angle));
  }
  return coordinates;
}

function gridPoints(count, shuffled) {
  const order = Array.from({ length: count * count }, (_, i) => i);
  if (shuffled) {
    // Its own shuffle: the benchmark's generator is not repeated here, and the order matters little.
    let state = 1;
    for (let i = order.length - 1; i > 0; --i) {
      state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
      const j = state % (i + 1);
      [order[i], order[j]] = [order[j], order[i]];
    }
  }
  const coordinates = new Float64Array(2 * order.length);
  order.forEach((cell, i) => {
    coordinates[2 * i] = cell % count;
    coordinates[2 * i + 1] = Math.floor(cell / count);
  });
  return coordinates;
}

const sets = [
  { name: "100k uniform", benchmark: "delaunayTriangulation/100000", points: () => uniformPoints(100000) },
  { name: "1M uniform", benchmark: "delaunayTriangulation/1000000", points: () => uniformPoints(1000000) },
  { name: "10k collinear", benchmark: "triangulate/collinear10k", points: () => collinearPoints(10000) },
  { name: "10k on a circle", benchmark: "triangulate/circle10k", points: () => pointsOnACircle(10000) },
  { name: "grid row by row", benchmark: "triangulate/gridRowByRow1000x1000", points: () => gridPoints(1000, false) },
  { name: "grid shuffled", benchmark: "triangulate/gridShuffled1000x1000", points: () => gridPoints(1000, true) },
];

// Each side reports its median run in CPU time, which leaves out other load on the machine.
const runs = 7;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

function timeDelaunator(coordinates) {
  let triangles = 0;
  new Delaunator(coordinates);  // warm-up
  const times = Array.from({ length: runs }, () => {
    const before = process.cpuUsage();
    triangles = new Delaunator(coordinates).triangles.length / 3;
    const { user, system } = process.cpuUsage(before);
    return (user + system) / 1000;
  });
  return { time: median(times), triangles };
}

function timePenloom(program, benchmark) {
  const options = [`--benchmark_filter=^${benchmark}$`, `--benchmark_repetitions=${runs}`, "--benchmark_format=json"];
  // A counter that is zero in every run gives a coefficient of variation of NaN, which JSON lacks.
  const output = execFileSync(program, options, { maxBuffer: 1 << 26 }).toString().replace(/\bNaN\b/g, "null");
  const { benchmarks } = JSON.parse(output);
  const iterations = benchmarks.filter((run) => run.run_type === "iteration");
  return { time: median(iterations.map((run) => run.cpu_time)), triangles: iterations[0].triangles };
}

const program = process.argv[2] ?? fileURLToPath(new URL("../../build/release/bench/penloom-bench", import.meta.url));
for (const { name, benchmark, points } of sets) {
  const ours = timePenloom(program, benchmark);
  const theirs = timeDelaunator(points());
  console.log(
    `${name.padEnd(16)} Penloom ${ours.time.toFixed(1).padStart(8)} ms (${ours.triangles} triangles)   ` +
      `delaunator ${theirs.time.toFixed(1).padStart(8)} ms (${theirs.triangles})   ratio ${(ours.time / theirs.time).toFixed(2)}`,
  );
}
