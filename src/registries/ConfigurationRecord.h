#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace kv {
struct ConfiguracaoEmpresa;
}

namespace kv::registries {

// The configuration record CODIGOS: one row per configuration company, used
// by every company whose EMPRESAS.CO_REGISTRO names it.
class ConfigurationRecord {
public:
    enum class Tipo { Inteiro, InteiroCurto, Real, Texto, DataHora };

    struct Coluna {
        const char* nome;
        Tipo tipo;
        int tamanho;         // characters of a text column
        bool compartilhada;  // kept in the settings record
        const char* aba;     // the configurator tab that edits it ("" for the keys)
    };

    // Every column of the row, keys first, in the configurator's order.
    static const QList<Coluna>& colunas();
    static const Coluna* coluna(const QString& nome);
    static QStringList colunasCompartilhadas();
    // A one-character 'S'/'N' column (not a code kind, a radio's value or
    // the suffix character).
    static bool ehFlag(const Coluna& coluna);

    // The values a row created by the configurator starts with; every other
    // column starts null. CO_REGISTRO and CECODEMP are set at the save.
    static QVariantMap padroesNovoRegistro();

    // What leaving the goods-layout edit proposes: the item count of
    // CO_NFSAIDAITENS and the columns the layout also sets.
    struct PropostaLayout {
        int itens = 0;
        QVariantMap tambem;  // column -> value
    };
    // Layout number as stored ("1" to "31"); 15, 0, blank and above 31 give 0.
    static PropostaLayout layoutMercantil(const QString& layout);
    // Service layouts "1" to "19"; 0 and above 19 give 0.
    static int itensLayoutServico(const QString& layout);

    // Reading rules that other modules rely on.
    static bool flag(const QVariant& valor) { return valor.toString() == QLatin1String("S"); }

    // The CODIGOS row the company uses (by EMPRESAS.CO_REGISTRO), column by
    // column; empty when it names none. Throws db::DatabaseError.
    static QVariantMap linhaDaEmpresa(const QString& empresa, QSqlDatabase db);
    // Copies the shared columns of the row into the settings record (flags as
    // booleans, true only for exactly 'S'), with the product-code kinds and
    // the audit-log limit, as the configurator does after each save.
    static void atualizarCompartilhada(ConfiguracaoEmpresa& config, const QVariantMap& linha);
};

}  // namespace kv::registries
