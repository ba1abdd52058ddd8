// Prices of the items and the text of an amount of money.
#include <cstdint>
#include <string>

#include "core/rnd_draw.h"
#include "core/round_state.h"
#include "framework/runtime.h"
#include "framework/text.h"

namespace mGLobals {

namespace {

// One row of prices per item. `item` must equal the whole item text, and `minimum` is the lowest
// price mSetPriceRange returns for a listed item.
struct PriceRow {
    const char* item;
    std::int32_t minimum;
    std::int32_t maximum;  // never reached: prices run up to one cent below it
};

// Scanned from the top, and the first row whose text equals the item wins; an item with no row
// gets 0 for both bounds.
constexpr PriceRow kPriceTable[] = {
    {"a pack of gum", 33, 79},
    {"a candy bar", 45, 89},
    {"breath mints", 39, 69},
    {"an ink pen", 40, 90},
    {"a pencil", 30, 45},
    {"an eraser", 25, 75},
    {"a book mark", 10, 90},
    {"bubble gum", 25, 75},
    {"a ruler", 50, 125},
    {"licorice", 90, 133},
    {"a notebook", 65, 150},
    {"pencils", 90, 135},
    {"ink pens", 99, 199},
    {"erasers", 79, 169},
    {"book covers", 65, 150},
    {"pencil bag", 75, 179},
    {"a calculator", 100, 500},
    {"batteries", 99, 199},
    {"snack chips", 49, 89},
    {"cookies", 59, 89},
    {"a desert", 50, 75},
    {"an apple", 35, 55},
    {"an extra milk", 35, 45},
    {"a banana", 35, 65},
    {"a pencil sharpener", 50, 175},
    {"a marker", 50, 99},
    {"a stapler", 75, 125},
    {"glue", 75, 99},
    {"a desk organizer", 200, 499},
    {"paper clips", 50, 99},
    {"folders", 99, 199},
    {"a protractor", 50, 125},
    {"a compass", 50, 125},
    {"colored pencils", 75, 150},
    {"water colors set", 75, 250},
    {"a paper back book", 125, 299},
    {"a magazine", 299, 399},
    {"a can of soda", 50, 80},
    {"shoe laces", 55, 99},
    {"a watch", 300, 900},
    {"a poster", 300, 400},
    {"a basketball", 400, 1000},
    {"a softball", 100, 700},
    {"a football", 500, 1000},
    {"a baseball", 400, 1000},
    {"a soccer ball", 300, 800},
    {"a t-shirt", 500, 999},
    {"a sweat shirt", 750, 1250},
    {"a lunch box", 750, 1000},
    {"a ball cap", 750, 1200},
    {"a back pack", 800, 1500},
    {"floppy disks", 400, 900},
    {"a blank CD", 20, 95},
    {"a blank video tape", 100, 350},
    {"a bracelet", 50, 1000},
    {"gym socks", 100, 450},
    {"a comb", 50, 300},
    {"a brush", 100, 350},
    {"a toothbrush", 50, 300},
    {"an orange", 20, 95},
};

// The number of redraws allowed below the minimum before mSetPriceRange stops drawing and returns
// the minimum itself.
constexpr int kMaxRedraws = 5;

// The text of an amount of zero or more cents.
std::string PriceTextOf(std::int64_t cents) {
    // Splits the amount into dollars and cents: 1234 gives r = 34, d = 12 and c = 34.
    const std::int64_t r = cents % 100;
    const auto d = static_cast<std::int32_t>((cents - r) / 100);
    const auto c = static_cast<std::int32_t>(r);
    // Two-digit cents print as they are, so 1234 becomes $12.34.
    if (c >= 10) return "$" + fw::Str(d) + "." + fw::Str(c);
    // One to nine cents need a padding zero, so 1205 becomes $12.05.
    if (c >= 1) return "$" + fw::Str(d) + ".0" + fw::Str(c);
    // No cents: 1200 becomes $12.00 and 0 becomes $0.00.
    return "$" + fw::Str(d) + ".00";
}

}  // namespace

// Returns the item's price in cents, always drawn with the row's maximum as the WholeRnd argument,
// and never below the row's minimum.
std::int32_t mSetPriceRange(const std::string& item) {
    std::int32_t m = 0;
    std::int32_t M = 0;
    for (const PriceRow& row : kPriceTable) {
        if (item == row.item) {
            m = row.minimum;
            M = row.maximum;
            break;
        }
    }
    // An item without a row still takes its one draw, and prices at 0.
    std::int32_t c = detail::WholeRnd(M);
    int redraws = 0;
    // With the ruler row (50 to 125), a first draw of 80 returns at once. A first draw of 30 is
    // redrawn until a draw reaches 50. If the fourth redraw is still below 50, the fifth redraw's
    // result is replaced by 50, which ends the loop.
    while (c < m) {
        c = detail::WholeRnd(M);
        ++redraws;
        if (redraws == kMaxRedraws) c = m;
        fw::RuntimeBackgroundTask();
    }
    return c;
}

std::string mConvertPrice(std::int32_t amount) {
    // Below zero: a minus sign, then the text of the amount's size.
    if (amount < 0) return "-" + PriceTextOf(-static_cast<std::int64_t>(amount));
    return PriceTextOf(amount);
}

}  // namespace mGLobals
