#pragma once

#include "db/DataSet.h"
#include "users/Rights.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kv::registries {

// The rules of the system configurator that need no window: which buttons
// and tabs it enables, the checks of a save and of a few edits, the
// emission-kind date and the layout choosers' lines.
class ConfiguratorRules {
public:
    // The eight tabs, in the form's order.
    static QStringList abas();
    // Tabs that stay enabled while the row is only shown.
    static bool abaSempreHabilitada(const QString& aba);

    struct Controles {
        bool incluir = false;
        bool editar = false;
        bool gravar = false;
        bool cancelar = false;
        bool sair = false;
        // "Importar" of the participant file writes clients and suppliers.
        bool importar = false;
        QHash<QString, bool> abas;  // by caption
    };
    // A company has one configuration row: Incluir only while none is shown.
    // Both tool buttons also need the user's right on the form.
    static Controles controles(db::DataSet::State estado, bool temLinha, const users::Rights& direitos);

    // What the save needs to check, as the edits hold it.
    struct Gravacao {
        int fatoresIcms = 0;
        QString juroReceita, descontoReceita;  // "999.999" as shown
        QString juroDespesa, descontoDespesa;
        QStringList seriesMercantis;  // CO_SERIEM1 .. CO_SERIEM4
        QStringList seriesServico;    // CO_SERIES1 .. CO_SERIES4
    };
    struct Falha {
        QString mensagem;
        QString aba;    // the tab shown
        QString campo;  // the column (or component) whose edit gets the focus
        bool operator==(const Falha&) const = default;
    };
    // The first check that fails, in the save's order; none when it may go on.
    static std::optional<Falha> validarGravacao(const Gravacao& g);

    // "Quantidade de casas decimais": blank or not a number counts as 2.
    static bool casasDecimaisValidas(const QString& texto);
    // "Limite de Log": at least 100 (blank counts as 0).
    static bool limiteLogValido(const QString& texto);

    // NFE_TIPO_EMISSAO 1 is "Normal".
    static bool emissaoNormal(const QVariant& tipo) { return tipo.toInt() == 1; }
    // What NFE_DT_CONTIGENCIA takes when the emission kind changes while
    // editing: now for a contingency, the date-time value 0 for "Normal".
    static QDateTime dataContingencia(const QVariant& tipo, const QDateTime& agora);
    static QDateTime dataHoraZero();
    // NFE_TIPO_EMISSAO when the row enters editing or is saved.
    static QVariant tipoEmissaoAjustado(const QVariant& tipo);

    // "Máscara do Centro de Custo": whether the key may go into the text
    // (the decimal separator already turned into '.').
    static bool teclaMascaraAceita(const QString& texto, QChar tecla);

    // The chooser's lines: number, a dash, the layout's name, its items.
    static QStringList linhasLayoutMercantil();
    static QStringList linhasLayoutServico();
    // The layout number a chosen line writes (its first three characters).
    static QString layoutDaLinha(const QString& linha);

    // The remembered updates folder, with its trailing "\".
    static QString pastaAtualizacoes(const QString& texto);
};

}  // namespace kv::registries
