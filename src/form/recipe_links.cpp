// Opening and writing recipe links with the form's boxes. A link is outside input: only its
// known keys are read, each figure only through the entry rule, and a link with any fault
// changes nothing.
#include "form/recipe_links.h"

#include <optional>

namespace form {

recipe_link::Figures readFigures(std::string_view link) {
    return recipe_link::readLink(link, linkKeys);
}

std::vector<Section> namedSections(const recipe_link::Figures& figures) {
    std::vector<Section> named;
    for (const SectionDeclaration& section : sections) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].section == section.section && figures[i]) {
                named.push_back(section.section);
                break;
            }
        }
    }
    return named;
}

OpenedLink openLink(std::string_view address, const numbers::NumberFormat& reader) {
    const recipe_link::Figures figures = readFigures(address);
    // Every figure as a box text for these separators first: the boxes change all or not at all.
    OpenedLink opened;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (!figures[i]) continue;
        std::optional<std::string> text = recipe_link::boxText(*figures[i], reader);
        if (!text) {
            throw recipe_link::LinkError("La cantidad «" + *figures[i] +
                                         "» no se puede escribir con los separadores de tu "
                                         "idioma.");
        }
        opened.texts.push_back({boxes[i].name, *std::move(text)});
    }
    opened.sections = namedSections(figures);
    return opened;
}

std::string linkProblemText(std::string_view reason) {
    return "No se ha podido abrir el enlace de la receta.\n\n" + std::string(reason);
}

std::string figuresLink(std::string_view base, const View& view,
                        const numbers::NumberFormat& reader) {
    recipe_link::Figures figures(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i)
        figures[i] = recipe_link::linkFigure(view.boxText(boxes[i].name), reader);
    return recipe_link::writeLink(base, figures, linkKeys);
}

}  // namespace form
