// An option a generator or a solver takes besides its task, in the one form mazekit, the lab and
// the tests read it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace registry {

// --NAME VALUE on the command line, a choice in the lab. `Options` is the struct it sets.
template <class Options>
struct Option {
    const char* name;       // "pick"
    const char* valueName;  // "HOW"
    const char* what;       // what it chooses: "the active cell each step grows from"
    const char* values;     // the values it takes, for messages and help
    const char* help;       // what each value gives, a sentence
    // Values every test and benchmark runs with, the default first.
    std::vector<const char*> samples;
    // Sets the value into the options; false for a value the option does not take.
    bool (*read)(std::string_view value, Options& options);
};

// Of a row's options, the one of that name, or nullptr.
template <class Row>
auto FindOption(const Row& row, std::string_view name) -> decltype(&row.options.front()) {
    for (const auto& option : row.options)
        if (name == option.name) return &option;
    return nullptr;
}

// Every row with its default options, then once more for each sample value after the first of
// each of its options: the tables that must cover every choice. `Variant` is an aggregate of the
// row, a label ("growing-tree --pick random") and the options.
template <class Variant, class Row>
std::vector<Variant> VariantsOf(const std::vector<Row>& rows) {
    std::vector<Variant> variants;
    for (const Row& row : rows) {
        variants.push_back({&row, row.name, {}});
        for (const auto& option : row.options)
            for (std::size_t i = 1; i < option.samples.size(); ++i) {
                Variant variant{
                    &row,
                    std::string(row.name) + " --" + option.name + " " + option.samples[i],
                    {}};
                option.read(option.samples[i], variant.options);
                variants.push_back(std::move(variant));
            }
    }
    return variants;
}

}  // namespace registry
