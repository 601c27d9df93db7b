// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the query language over the whole text: each query of the
// tests' table read and evaluated on the 6236 verses of its variant, and the
// numbering of a variant's words that every query after the first shares.
#include "search/query.h"

#include "query_table.h"

#include <benchmark/benchmark.h>

using namespace tallyra;

namespace {

// Query k of the table, parsed and evaluated on every verse.
void QueryOnTheWholeText(benchmark::State& state, const QueryFigures& f) {
    const Corpus& corpus = Corpus::instance();
    const std::vector<int> all = every_verse(corpus);
    const QString query = QString::fromUtf16(f.query);
    // The words of the variant are numbered once, before the timing.
    run_query(query, corpus, f.variant, all, f.modern);
    size_t rows = 0;
    for (auto _ : state) {
        const QueryResult r = run_query(query, corpus, f.variant, all, f.modern);
        rows = r.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.SetLabel((QString::fromUtf16(f.query) +
                    (f.variant == Variant::Merged ? QStringLiteral(" [merged]") : QString()) +
                    (f.modern ? QStringLiteral(" [modern]") : QString()))
                       .toStdString());
}

// The numbering of the words of a fresh corpus's separated-waw text, made on
// its first query.
void FirstQueryOfACorpus(benchmark::State& state) {
    const QStringList& lines = Corpus::instance().lines(Variant::Separated);
    const QString text = lines.join(u'\n');
    const std::vector<int> all = every_verse(Corpus::instance());
    for (auto _ : state) {
        state.PauseTiming();
        Corpus corpus(text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            run_query(QStringLiteral("الله"), corpus, Variant::Separated, all, false).rows.size());
    }
}

const bool registered = [] {
    int k = 0;
    for (const QueryFigures& f : kQueryTable) {
        const std::string name = "QueryOnTheWholeText/" + std::to_string(k++);
        benchmark::RegisterBenchmark(name.c_str(), QueryOnTheWholeText, f)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("FirstQueryOfACorpus", FirstQueryOfACorpus)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
