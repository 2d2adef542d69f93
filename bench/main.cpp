// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark after checking that the enemy index and the plain scan agree, and
// prints how many times faster the saturated frame is with the index.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "ScanAgreement.h"

namespace {

// Keeps the per-iteration time of each benchmark's median (or of its only run) as it reports.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || run.run_type == Run::RT_Iteration) {
        cpu_[run.run_name.function_name] = run.GetAdjustedCPUTime();
        real_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio(const std::string& reference, const std::string& ours) const {
    if (!cpu_.count(reference) || !cpu_.count(ours)) return;
    std::cout << reference << " / " << ours << ": " << real_.at(reference) / real_.at(ours)
              << "x (real time), " << cpu_.at(reference) / cpu_.at(ours) << "x (CPU time)\n";
  }

 private:
  std::map<std::string, double> cpu_, real_;
};

// The agreement check takes a few seconds: it is made when the saturated frames are among the
// benchmarks run.
bool runsSaturatedFrames(int argc, char** argv) {
  constexpr std::string_view kFilter = "--benchmark_filter=";
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with(kFilter)) {
      // A filter that names the saturated frames (or matches everything) brings the check.
      const std::string_view filter = arg.substr(kFilter.size());
      return filter.empty() || filter == "." || filter == ".*" ||
             filter.find("Saturated") != std::string_view::npos;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = runsSaturatedFrames(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (check) {
    const std::string difference = tw::bench::CompareScans(TW_DATA_DIR);
    if (!difference.empty()) {
      std::cerr << "The enemy index and the plain scan disagree: " << difference << "\n";
      return 1;
    }
    std::cout << "Enemy index and plain scan: identical state after " << tw::bench::kAgreementFrames
              << " saturated frames\n";
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio("SaturatedPlayFramePlainScan", "SaturatedPlayFrame");
  benchmark::Shutdown();
  return 0;
}
