/*
 * Keeps one translator for the whole process, read afresh by each request for words, and fills
 * numbered templates without it.
 */
#include "model/Words.h"

#include <atomic>
#include <vector>

namespace skerrow {

namespace {
std::atomic<TTranslator> Current{nullptr};
}

void SetTranslator(TTranslator Translator) { Current.store(Translator, std::memory_order_release); }

std::string Words(const char* Context, const char* English)
{
    // One load serves both the test and the call, so a concurrent store cannot put null between
    // them.
    const TTranslator translator = Current.load(std::memory_order_acquire);
    return translator ? translator(Context, English) : std::string(English);
}

std::string Fill(std::string_view Template, std::initializer_list<std::string_view> Args)
{
    const std::vector<std::string_view> args(Args);
    std::string Text;
    Text.reserve(Template.size() + 16 * args.size());
    for (std::size_t i = 0; i < Template.size(); ++i) {
        const char c = Template[i];
        if (c == '%' && i + 1 < Template.size() && Template[i + 1] >= '1' && Template[i + 1] <= '9') {
            // Just one digit counts: "%12" gives n = 0, so argument 1 and then a plain 2.
            const auto n = static_cast<std::size_t>(Template[i + 1] - '1');
            if (n < args.size()) {
                Text += args[n];
                ++i;
                continue;
            }
        }
        Text += c;
    }
    return Text;
}

} // namespace skerrow
