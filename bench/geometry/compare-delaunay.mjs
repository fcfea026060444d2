// Times our Delaunay triangulation and delaunator on the same point sets, and prints both.
// Usage: node bench/geometry/compare-delaunay.mjs [path to penloom-bench] [pattern of set names]
import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import Delaunator from "delaunator";

// DelaunayBench.cpp triangulates the same points; change both together.
const side = 1000;

// A 32-bit linear congruential generator: words, and values in [0, 1) with 32 bits.
function generator(seed) {
  let state = seed;
  const nextWord = () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0);
  return { nextWord, next: () => nextWord() / 4294967296 };
}

function uniformPoints(count) {
  const { next } = generator(12345);
  const coordinates = new Float64Array(2 * count);
  for (let i = 0; i < coordinates.length; ++i) coordinates[i] = next() * side;
  return coordinates;
}

function clusteredPoints(count, clusters) {
  const { next } = generator(777);
  const centres = Array.from({ length: clusters }, () => [next() * side, next() * side]);
  const offset = () => {
    const a = next(), b = next(), c = next(), d = next();
    return (a + b + c + d - 2) * 10;
  };
  const coordinates = new Float64Array(2 * count);
  for (let i = 0; i < count; ++i) {
    const [x, y] = centres[Math.floor(next() * clusters)];
    coordinates[2 * i] = x + offset();
    coordinates[2 * i + 1] = y + offset();
  }
  return coordinates;
}

function mixedMagnitudePoints(count) {
  const { next, nextWord } = generator(4242);
  const coordinates = new Float64Array(2 * count);
  for (let i = 0; i < count; ++i) {
    const scale = 2 ** -(nextWord() % 40);
    coordinates[2 * i] = (next() - 0.5) * scale * side;
    coordinates[2 * i + 1] = (next() - 0.5) * scale * side;
  }
  return coordinates;
}

// Fisher–Yates over the points (pairs of coordinates).
function shuffled(coordinates) {
  const { nextWord } = generator(1);
  for (let i = coordinates.length / 2 - 1; i > 0; --i) {
    const j = nextWord() % (i + 1);
    for (const k of [0, 1]) [coordinates[2 * i + k], coordinates[2 * j + k]] = [coordinates[2 * j + k], coordinates[2 * i + k]];
  }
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

function fanPoints(count) {
  const coordinates = new Float64Array(2 * count);
  coordinates.set(collinearPoints(count - 1));
  coordinates[2 * count - 2] = side / 4;
  coordinates[2 * count - 1] = side / 2;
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

function gridPoints(count) {
  const coordinates = new Float64Array(2 * count * count);
  for (let cell = 0; cell < count * count; ++cell) {
    coordinates[2 * cell] = cell % count;
    coordinates[2 * cell + 1] = Math.floor(cell / count);
  }
  return coordinates;
}

// The first uniform points times 2^-1040 (subnormal), then times 2^(1040 + exponent), in steps that stay finite.
function subnormalPoints(count, exponent) {
  return uniformPoints(count).map((value) => value * 2 ** -1040 * 2 ** 520 * 2 ** 520 * 2 ** exponent);
}

const sets = [
  { name: "100k uniform", benchmark: "delaunayTriangulation/100000", points: () => uniformPoints(100000) },
  { name: "1M uniform", benchmark: "delaunayTriangulation/1000000", points: () => uniformPoints(1000000) },
  { name: "100k clustered", benchmark: "triangulateSet/clustered100k", points: () => clusteredPoints(100000, 20) },
  { name: "1M clustered", benchmark: "triangulateSet/clustered1M", points: () => clusteredPoints(1000000, 200) },
  { name: "100k magnitudes", benchmark: "triangulateSet/mixedMagnitudes100k", points: () => mixedMagnitudePoints(100000) },
  { name: "10k collinear", benchmark: "triangulateSet/collinear10k", points: () => collinearPoints(10000) },
  { name: "40k collinear", benchmark: "triangulateSet/collinear40k", points: () => collinearPoints(40000) },
  { name: "160k collinear", benchmark: "triangulateSet/collinear160k", points: () => collinearPoints(160000) },
  { name: "40k fan", benchmark: "triangulateSet/fan40k", points: () => fanPoints(40000) },
  { name: "160k fan", benchmark: "triangulateSet/fan160k", points: () => fanPoints(160000) },
  { name: "10k circle", benchmark: "triangulateSet/circle10k", points: () => pointsOnACircle(10000) },
  { name: "100k circle", benchmark: "triangulateSet/circle100k", points: () => pointsOnACircle(100000) },
  { name: "10k circle shuffled", benchmark: "triangulateSet/circleShuffled10k", points: () => shuffled(pointsOnACircle(10000)) },
  { name: "100k circle shuffled", benchmark: "triangulateSet/circleShuffled100k", points: () => shuffled(pointsOnACircle(100000)) },
  { name: "grid row by row", benchmark: "triangulateSet/gridRowByRow1000x1000", points: () => gridPoints(1000) },
  { name: "grid shuffled", benchmark: "triangulateSet/gridShuffled1000x1000", points: () => shuffled(gridPoints(1000)) },
  ...[2500, 10000, 40000].flatMap((count) => [
    { name: `${count} subnormal`, benchmark: `delaunayTriangulationSubnormal/${count}/-1040`, points: () => subnormalPoints(count, -1040) },
    { name: `${count} at 2^0`, benchmark: `delaunayTriangulationSubnormal/${count}/0`, points: () => subnormalPoints(count, 0) },
  ]),
];

// Each side reports its median run in CPU time, which leaves out other load on the machine.
const runs = 9;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

function timeDelaunator(coordinates) {
  let triangles = 0;
  // Warmed up until the compiler has settled on it: three runs and a fifth of a second at least.
  for (let warm = 0, start = performance.now(); warm < 3 || performance.now() - start < 200; ++warm) new Delaunator(coordinates);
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
const only = new RegExp(process.argv[3] ?? "");
for (const { name, benchmark, points } of sets.filter((set) => only.test(set.name))) {
  const ours = timePenloom(program, benchmark);
  const theirs = timeDelaunator(points());
  console.log(
    `${name.padEnd(21)} Penloom ${ours.time.toFixed(1).padStart(8)} ms (${ours.triangles} triangles)   ` +
      `delaunator ${theirs.time.toFixed(1).padStart(8)} ms (${theirs.triangles})   ratio ${(ours.time / theirs.time).toFixed(2)}`,
  );
}
