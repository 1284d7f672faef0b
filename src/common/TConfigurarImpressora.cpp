/*
 * Moves the text-printer settings between the registry and the object's fields, and holds the page
 * length shared by the text layouts. Loading either takes the stored values or falls back as a
 * whole to the state of a workstation without a printer. Saving writes the fields and then
 * publishes Linhas as the shared page length; loading leaves that shared value alone.
 */
#include "common/TConfigurarImpressora.h"

#include "platform/Registry.h"

namespace kv {

// Returns a reference to one static value, so callers both read and assign through it. It is 0
// until something sets it, such as Gravar.
int& LinhasPorPagina()
{
    static int linhas = 0;
    return linhas;
}

bool paraAImpressora(const TConfigurarImpressora& config)
{
    // A blank Tipo, which Carregar leaves when it falls back, counts as direct printing just as
    // "1" does; " 1 " also matches after trimming, while "2" does not.
    const QString tipo = config.Tipo.trimmed();
    return tipo == QLatin1String("1") || tipo.isEmpty();
}

void TConfigurarImpressora::Carregar()
{
    Registry registry;
    Carregar(registry);
}

void TConfigurarImpressora::Carregar(Registry& registry)
{
    registry.openKey(QLatin1Char('\\') + regkey::globalImpressora(), true);
    try {
        Tipo = registry.readString(QStringLiteral("Tipo"));
        Compactada = registry.readBool(QStringLiteral("Compactada"));
        Codigo = registry.readString(QStringLiteral("Codigo"));
        Linhas = registry.readInteger(QStringLiteral("Linhas"));
        Porta = registry.readString(QStringLiteral("Porta"));
        PathImpressora = registry.readString(QStringLiteral("PathImpressora"));
        FilaImpressao = registry.readBool(QStringLiteral("Fila Impressao"));
        // These layout values may be absent without making the whole load fail: a name not stored
        // as an integer gives its fallback, so a missing Margem becomes 70 and the other settings
        // are kept.
        auto optional = [&](const char* name, int fallback) {
            const QString key = QString::fromLatin1(name);
            return registry.valueExists(key, Registry::ValueType::Integer) ? registry.readInteger(key)
                                                                           : fallback;
        };
        Margem = optional("Margem", 70);
        AlturaLinha = optional("Altura Linha", 30);
        AlturaLetra = optional("Altura Letra", 50);
        LinhasCabecalho = optional("Linhas Cabecalho", 0);
        ImprimeNegrito = registry.readBool(QStringLiteral("Imprime Negrito"));
    } catch (const RegistryError&) {
        // A workstation whose printer was never configured has no printer:
        // nothing is chosen for it, and nothing is stored until the user
        // configures one (a guessed matrix printer would send every direct
        // print to a port that may not be there).
        *this = TConfigurarImpressora();
        // The fields are filled one by one, so a failure halfway leaves a mix; the reset above
        // drops it before these defaults go in. If Linhas was read as 66 and Porta then fails,
        // Linhas ends as 55 and Tipo is blank.
        Linhas = 55;
        Margem = 70;
        AlturaLinha = 30;
        AlturaLetra = 50;
        ImprimeNegrito = true;
    }
    registry.closeKey();
}

void TConfigurarImpressora::Gravar()
{
    Registry registry;
    Gravar(registry);
}

void TConfigurarImpressora::Gravar(Registry& registry)
{
    // The batch is opened before the key and committed after the last write, so it spans all the
    // values.
    RegistryBatch batch(registry);
    registry.openKey(QLatin1Char('\\') + regkey::globalImpressora(), true);
    registry.writeString(QStringLiteral("Tipo"), Tipo);
    registry.writeBool(QStringLiteral("Compactada"), Compactada);
    registry.writeString(QStringLiteral("Codigo"), Codigo);
    registry.writeInteger(QStringLiteral("Linhas"), Linhas);
    registry.writeString(QStringLiteral("Porta"), Porta);
    registry.writeString(QStringLiteral("PathImpressora"), PathImpressora);
    registry.writeInteger(QStringLiteral("Margem"), Margem);
    registry.writeInteger(QStringLiteral("Altura Linha"), AlturaLinha);
    registry.writeInteger(QStringLiteral("Altura Letra"), AlturaLetra);
    registry.writeInteger(QStringLiteral("Linhas Cabecalho"), LinhasCabecalho);
    registry.writeBool(QStringLiteral("Imprime Negrito"), ImprimeNegrito);
    registry.writeBool(QStringLiteral("Fila Impressao"), FilaImpressao);
    registry.closeKey();
    batch.commit();
    // Set last, so an exception during the writes or the commit leaves the layouts on the previous
    // page length.
    LinhasPorPagina() = Linhas;
}

}  // namespace kv
