#pragma once

#include "dataexchange/MigracaoVersaoAnterior.h"
#include "dataexchange/TabelaDbf.h"
#include "platform/Decimal.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// What the migration's two units share: the old files opened and read by
// the old version's value rules, and the widths of the columns they go into.
namespace kv::dataexchange::versaoanterior {

const QStringList& camposCfa();
const QStringList& camposDra();
const QStringList& camposTitulos();
// Opens an old file, refusing it with the message of its kind when it does
// not open at all; a file that opens but lacks a field names the field.
std::unique_ptr<TabelaDbf> abrirArquivo(const QString& caminho, const QString& mensagem,
                                        const QStringList& campos);
std::unique_ptr<TabelaDbf> abrirCfa(const QString& pasta);
std::unique_ptr<TabelaDbf> abrirDra(const QString& pasta);
std::unique_ptr<TabelaDbf> abrirTitulos(const QString& caminho);
QString mensagemCampo(const TabelaDbf& t, const QString& campo);
// A number as the old file holds it: a blank one is 0; a decimal comma reads
// as a point.
Decimal numero(const TabelaDbf& t, const QString& campo);
// A date field, or a text one as dd/mm/yyyy; null when blank.
QDate data(const TabelaDbf& t, const QString& campo);
// The whole number of a code field, 0 when blank.
int inteiro(const TabelaDbf& t, const QString& campo);
QString textoCampo(const TabelaDbf& t, const QString& campo);
QVariant dataOuHoje(const QDate& d);
QVariant dataOuNula(const QDate& d);
QVariant dinheiro(const Decimal& d);
bool deveParar(const AcompanhamentoMigracao& a);
void avancar(const AcompanhamentoMigracao& a);
int contarNoPeriodo(TabelaDbf& t, const EscolhasMigracao& e);
bool noPeriodo(const TabelaDbf& t, const EscolhasMigracao& e);
int contarLinhas(const QString& tabela);
QString linhaPerdida(const QString& tabela);
void apagarTudo(const QString& tabela);
// The next key of a table drawn from its generator procedure
// (SP_GENERATOR_CLIENTES, ...), as the registers draw it. Inside a unit that
// keeps its selects (db::PreparedReads) the procedure is selected from on
// one kept statement: the driver closes a statement's cursor before every
// run, and an EXECUTE PROCEDURE has none, which the client library raises
// and catches as an error inside each run.
int chaveDoGerador(const QString& procedimento);

// The character widths of a table's text columns, read once per run.
class Larguras {
public:
    int de(const QString& tabela, const QString& coluna);
    // The text as stored in that column (TextoImportado, cut to its width); null when empty.
    QVariant texto(const QString& tabela, const QString& coluna, const QString& valor);

private:
    QHash<QString, QHash<QString, int>> tabelas_;
};

}  // namespace kv::dataexchange::versaoanterior
