#include "common/TConfigurarImpressora.h"

#include "platform/Registry.h"

namespace kv {

int& LinhasPorPagina()
{
    static int linhas = 0;
    return linhas;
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
        auto optional = [&](const char* name, int fallback) {
            const QString key = QString::fromLatin1(name);
            return registry.valueExists(key, Registry::ValueType::Integer) ? registry.readInteger(key) : fallback;
        };
        Margem = optional("Margem", 70);
        AlturaLinha = optional("Altura Linha", 30);
        AlturaLetra = optional("Altura Letra", 50);
        LinhasCabecalho = optional("Linhas Cabecalho", 0);
        ImprimeNegrito = registry.readBool(QStringLiteral("Imprime Negrito"));
    } catch (const RegistryError&) {
        Tipo = QStringLiteral("1");
        Compactada = true;
        Codigo.clear();
        Linhas = 55;
        PathImpressora.clear();
        ImprimeNegrito = true;
        Gravar(registry);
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
    LinhasPorPagina() = Linhas;
}

}  // namespace kv
