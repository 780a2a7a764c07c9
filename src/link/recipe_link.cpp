// Reading a recipe link. Every fault is found before anything is returned, so a rejected link
// fills nothing; the first fault in the link's order is the one reported.
#include "link/recipe_link.h"

#include <algorithm>
#include <vector>

#include "link/figure_rule.h"
#include "link/link_address.h"
#include "link/link_keys.h"
#include "link/percent_coding.h"
#include "link/quoted_text.h"

namespace recipe_link {

namespace {

using detail::quoted;

[[noreturn]] void reject(const std::string& message) {
    throw LinkError(message);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string decodedOrReject(std::string_view text) {
    auto decoded = detail::percentDecoded(text);
    if (!decoded) {
        reject("El enlace trae un «%» que no va seguido de dos cifras hexadecimales: " +
               quoted(text) + ".");
    }
    return *std::move(decoded);
}

// The key's place in the keys.
std::size_t keyOrReject(LinkKeys keys, const std::string& name) {
    const auto key =
        std::find_if(keys.begin(), keys.end(), [&](const LinkKey& k) { return k.name == name; });
    if (key == keys.end()) {
        reject("El enlace trae un dato que la calculadora no conoce: " + quoted(name) + ".");
    }
    return static_cast<std::size_t>(key - keys.begin());
}

// An empty item names no box. Any other goes through the entry rule whole (the rule rejects a
// figure of blanks, "%20" included), and the box gets what the rule reads: no blanks or control
// bytes around it.
std::optional<std::string> figureOrReject(const LinkKey& key, std::string_view item) {
    if (item.empty()) return std::nullopt;
    const std::string figure = decodedOrReject(item);
    if (!detail::entryValue(figure, detail::linkFormat)) {
        reject("El enlace trae una cantidad que no vale en «" + std::string(key.name) +
               "»: " + quoted(figure) + ".");
    }
    return std::string(detail::trimmed(figure));
}

}  // namespace

std::size_t boxCount(LinkKeys keys) {
    return detail::firstBoxOf(keys, keys.size());
}

Figures readLink(std::string_view link, LinkKeys keys) {
    if (link.size() > maxLinkLength) {
        reject("El enlace es demasiado largo: tiene " + detail::countText(link.size()) +
               " caracteres y admite " + detail::countText(maxLinkLength) + ".");
    }
    Figures figures(boxCount(keys));
    if (link.empty()) return figures;  // the location.search of a page without a query
    if (!detail::isLinkStart(link)) reject("El enlace no es de la calculadora.");

    const std::string_view query = detail::queryOf(link);
    if (query.empty()) return figures;
    std::vector<std::size_t> seen;  // the keys met so far
    for (const std::string_view pair : split(query, '&')) {
        if (pair.empty()) reject("El enlace tiene un «&» de más.");
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            reject("El enlace trae " + quoted(pair) +
                   " sin el signo «=» que separa el dato de sus cantidades.");
        }
        const std::size_t k = keyOrReject(keys, decodedOrReject(pair.substr(0, equals)));
        const LinkKey& key = keys[k];
        if (std::find(seen.begin(), seen.end(), k) != seen.end())
            reject("El enlace repite el dato «" + std::string(key.name) + "».");
        seen.push_back(k);

        const std::vector<std::string_view> items = split(pair.substr(equals + 1), ',');
        if (items.size() > key.boxes) {
            reject(
                "El enlace trae más cantidades de las que caben en «" + std::string(key.name) +
                "»: trae " + detail::countText(items.size()) +
                (key.boxes == 1 ? " y cabe 1." : " y caben " + detail::countText(key.boxes) + "."));
        }
        const std::size_t first = detail::firstBoxOf(keys, k);
        for (std::size_t i = 0; i < items.size(); ++i) {
            figures[first + i] = figureOrReject(key, items[i]);
        }
    }
    return figures;
}

}  // namespace recipe_link
