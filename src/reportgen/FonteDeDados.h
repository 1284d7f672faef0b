#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace kv::reportgen {

// One chosen field of a data source, as its RB_FIELD row keeps it.
struct CampoDaFonte {
    QString tabela;
    QString campo;
    QString tipo;  // DATATYPE
    bool ordenado = false;
    int numOrdem = 0;
};

// One join of a data source (RB_JOIN).
struct JuncaoDaFonte {
    QString tabela1;
    QString campo1;
    QString operador = QStringLiteral("=");
    QString campo2;
    QString tabela2;
    QString tipo = QStringLiteral("dajtInner");
};

// The dictionary rows of one data source: its chosen tables in the order the
// source lists them, its fields in stored order, its joins.
struct DicionarioDaFonte {
    QStringList tabelas;
    QList<CampoDaFonte> campos;
    QList<JuncaoDaFonte> juncoes;
};

// The three clauses a source keeps, each as lines joined by CR LF.
struct ClausulasDaFonte {
    QString selecao;
    QString tabelas;
    QString ordenacao;
};

// A Firebird type name of the catalogue as the editor shows and stores it.
struct TipoDoCatalogo {
    QString exibido;    // "Númérico", "Data", ...
    QString datatype;   // "dtInteger", "dtDate", ...; empty when unmapped
};

// The mapping of a trimmed RDB$TYPE_NAME (with RDB$FIELD_SUB_TYPE, which
// tells a text blob from a binary one); empty strings for any other type.
TipoDoCatalogo tipoDoCatalogo(const QString& tipoFirebird, int subTipo = 0);

// Builds SELECT, FROM (with its joins) and ORDER BY from the dictionary rows.
// The rows are not checked here (see VerificacaoDaFonte).
ClausulasDaFonte montarClausulas(const DicionarioDaFonte& d);

// The stored clauses do not come from the source's dictionary rows, or those
// rows name something the editor would not offer.
class FonteDeDadosAlterada : public std::runtime_error {
public:
    FonteDeDadosAlterada();
};

// A write the data sources refuse (blank name, a table that still has
// fields, a field whose table is not chosen, a source still in use); what()
// is the message for the user.
class RecusaDaFonte : public std::runtime_error {
public:
    explicit RecusaDaFonte(const QString& mensagem);
    QString mensagem() const { return QString::fromUtf8(what()); }
};

// Splits a memo into its lines (CR LF, LF or CR).
QStringList linhasDoMemo(const QString& memo);

}  // namespace kv::reportgen
