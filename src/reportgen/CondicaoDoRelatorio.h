#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>
#include <QVariantMap>

#include <optional>

namespace kv::reportgen {

// The kind of input a filter field gets at run time, by its DATATYPE:
// text for "dtString", "dtMemo" and "dtBoolean", date for "dtDate", time for
// "dtTime", number for "dtInteger", "dtBCD", "dtDouble" and "dtCurrency";
// none for any other type (a binary blob).
enum class TipoDoFiltro { Texto, Numero, Data, Hora };
std::optional<TipoDoFiltro> tipoDoFiltro(const QString& datatype);

// One filled filter input.
struct FiltroPreenchido {
    TipoDoFiltro tipo = TipoDoFiltro::Texto;
    QString tabela;
    QString campo;
    bool amplo = false;  // text: "Aproximado"; number: "Intervalo"
    QString texto;       // text value
    QString inicial = QStringLiteral("0");  // number values as typed
    QString final = QStringLiteral("0");
    QDate de;
    QDate ate;
    QTime horaInicial;  // time values
    QTime horaFinal;
};

// The WHERE of one run: the text kept in the source's CONDICAO as a record
// of the run (values written in, quotes doubled), and the clause the query
// runs, its values bound.
struct CondicaoDoRelatorio {
    QString registro;    // empty without filters
    QString clausula;    // "WHERE ..." with :FILTROn parameters, empty without filters
    QVariantMap parametros;
};

// Builds both from the inputs in order. A number input that does not read
// as a number throws RecusaDaFonte naming its field; nothing is built.
CondicaoDoRelatorio montarCondicao(const QList<FiltroPreenchido>& filtros);

}  // namespace kv::reportgen
