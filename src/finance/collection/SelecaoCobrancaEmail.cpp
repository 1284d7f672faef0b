/*
 * Builds the SQL of the boleto and invoice selections from the form's filter and opens them as
 * data sets. Small helpers each add one condition to the text and, where it has a parameter, the
 * value to the map under the same name, so a text and the map filled with it belong together. The
 * opening step binds that map and leaves the set on its first row, or gives null when the database
 * refuses the query.
 */
#include "finance/collection/SelecaoCobrancaEmail.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "platform/MessageService.h"

#include <QRegularExpression>

namespace kv::finance_collection {

namespace {

// A client receives e-mail of this feature through a contact that takes
// boletos or invoices.
const QString kContatos = QStringLiteral(
    "join CLICONTATOS f on f.CFCODIGO = a.CFCODIGO\n"
    "  and (coalesce(f.CC_ENVIARBOLETO, 'N') = 'S' or coalesce(f.CC_ENVIARFATURA, 'N') = 'S')\n");

// Anything but Emissao gives the due date; periodo and ordem deal with Nenhuma before they call
// this.
QString colunaData(const FiltroCobrancaEmail& f)
{
    return f.data == FiltroCobrancaEmail::Data::Emissao ? QStringLiteral("b.TI_DTAEMISSAO")
                                                        : QStringLiteral("b.TI_DTAVENCIMENTO");
}

// Gathers conditions that each begin with "and", which is why the queries end in "where 1 = 1":
// the first condition needs something to follow, and with no condition at all the query is still
// valid.
class Condicoes {
public:
    void add(const QString& condicao) { sql_ += QStringLiteral("  and ") + condicao + u'\n'; }
    QString texto() const { return sql_; }

private:
    QString sql_;
};

// A title never sent has 'N'; a row written before the column had its
// default counts as not sent too.
void naoEnviados(const FiltroCobrancaEmail& f, Condicoes& c)
{
    if (f.soNaoEnviados)
        c.add(QStringLiteral("coalesce(b.TI_ENVIADOPOREMAIL, 'N') <> 'S'"));
}

void cliente(const FiltroCobrancaEmail& f, Condicoes& c, QVariantMap& v)
{
    if (f.cliente > 0) {
        c.add(QStringLiteral("b.CFCODIGO = :Cliente"));
        v.insert(QStringLiteral("Cliente"), f.cliente);
    }
}

// Two valid dates give a range with both ends included. A single one, whichever field it was typed
// in, means that day alone and not an open range: only a final date of 10 March selects the titles
// of 10 March. The cast to date drops a time of day, so a title stamped 15:00 on the last day
// still falls in the range.
void periodo(const FiltroCobrancaEmail& f, Condicoes& c, QVariantMap& v)
{
    if (f.data == FiltroCobrancaEmail::Data::Nenhuma)
        return;
    const QString coluna = colunaData(f);
    if (f.inicial.isValid() && f.final_.isValid()) {
        c.add(QStringLiteral("cast(%1 as date) between :DataInicial and :DataFinal").arg(coluna));
        v.insert(QStringLiteral("DataInicial"), f.inicial);
        v.insert(QStringLiteral("DataFinal"), f.final_);
    } else if (f.inicial.isValid() || f.final_.isValid()) {
        c.add(QStringLiteral("cast(%1 as date) = :Data").arg(coluna));
        v.insert(QStringLiteral("Data"), f.inicial.isValid() ? f.inicial : f.final_);
    }
}

// The title's key breaks ties between equal names and dates, and `contato`, which carries its own
// leading comma, then fixes the order of the contacts within one title.
QString ordem(const FiltroCobrancaEmail& f, const QString& contato)
{
    if (f.data == FiltroCobrancaEmail::Data::Nenhuma)
        return QStringLiteral("order by a.CL_RAZAO, b.TI_REGISTRO") + contato;
    return QStringLiteral("order by a.CL_RAZAO, ") + colunaData(f) + QStringLiteral(", b.TI_REGISTRO") + contato;
}

// Only a failure of open() is turned into null, after `falha` has received its text; an exception
// from binding the values goes on to the caller. Callers must test the result for null before
// using it.
template <typename F> std::unique_ptr<db::DataSet> abrir(const QString& sql, const QVariantMap& v, F falha)
{
    auto q = std::make_unique<db::DataSet>(sql);
    for (auto it = v.cbegin(); it != v.cend(); ++it)
        q->setParam(it.key(), it.value());
    try {
        q->open();
    } catch (const std::exception& e) {
        falha(QString::fromUtf8(e.what()));
        return nullptr;
    }
    q->first();
    return q;
}

}  // namespace

// The account and the bank come in by left joins, but the condition on e.BC_CODIGO below drops the
// titles without a bank. The invoice join has no such condition, so a title without an invoice
// stays, with a null NF_NUMERO.
QString SelecaoCobrancaEmail::SqlBoletos(const FiltroCobrancaEmail& f, QVariantMap& v)
{
    QString sql = QStringLiteral(
        "select a.CL_RAZAO, a.CL_TIPO, a.CL_CNPJ, a.CL_CPF, a.CFCODIGO, a.CL_EST, a.CL_NUMERO, a.CL_COMPLEMENTO,\n"
        "  b.TI_DTAVENCIMENTO, b.TI_DTAEMISSAO, c.NF_NUMERO, d.CT_CONTA, d.CT_DIG, d.CT_AGENCIA, d.CT_AGENCIADIG,\n"
        "  b.TI_VLRDESCONTO, b.TI_VLRTOTAL, b.TI_DUPLICATA, b.TI_PARCELA, b.TI_REGISTRO, a.CL_ENDERECO,\n"
        "  a.CL_CIDADE, b.TI_OBSERVACAO1, cast(b.TI_OBSERVACAO2 as varchar(70)) as TI_OBSERVACAO2,\n"
        "  b.TI_OBSERVACAO3, b.TI_OBSERVACAO4, b.TI_VLRJUROS, b.TI_VLRMULTA, b.TI_VLRTITULO, e.BC_CODIGO,\n"
        "  a.CL_CEP, b.CT_REGISTRO, d.CT_CARTEIRA, e.BC_DESCRICAO, d.CT_CODEMPRESABANCO, e.BC_IMAGEM,\n"
        "  b.CECODEMP, a.CL_BAIRRO, b.TI_AVISO, a.CL_DEBITOAUT, b.TI_ENVIADOPOREMAIL, b.TI_DATAENVIO,\n"
        "  f.CC_EMAIL, d.CT_CODIGO, d.CT_COBRANCAEXTERNA\n"
        "from CLITITULOS b\n"
        "join CLIENTES a on a.CFCODIGO = b.CFCODIGO\n") +
                  kContatos +
                  QStringLiteral("left join CONTAS d on d.CT_REGISTRO = b.CT_REGISTRO\n"
                                 "left join BANCOS e on e.BC_CODIGO = d.BC_CODIGO\n"
                                 "left join NOTASAIDA c on c.NF_REGISTRO = b.NF_REGISTRO\n"
                                 "where 1 = 1\n");
    Condicoes c;
    naoEnviados(f, c);
    cliente(f, c, v);
    if (f.tipo > 0) {
        c.add(QStringLiteral("b.TP_REGISTRO = :Tipo"));
        v.insert(QStringLiteral("Tipo"), f.tipo);
    }
    periodo(f, c, v);
    // Boletos are always of the company the user works in, whatever the company field holds.
    c.add(QStringLiteral("e.BC_CODIGO is not null"));
    c.add(QStringLiteral("b.CECODEMP = :EmpresaAtual"));
    c.add(QStringLiteral("b.TI_BAIXADO = 'N'"));
    v.insert(QStringLiteral("EmpresaAtual"), f.empresaAtual);
    return sql + c.texto() + ordem(f, QStringLiteral(", f.CC_REGISTRO"));
}

// `contatos` switches three things together: the CC_EMAIL column, the join and the last sort key.
// All of them use the alias f, which exists only with the join, so changing one alone gives a
// query the database rejects.
QString SelecaoCobrancaEmail::SqlFaturas(const FiltroCobrancaEmail& f, QVariantMap& v, bool contatos)
{
    // A null tax counts as zero in NF_VLRCONTSOCIAL: PIS 6.50 with a null COFINS gives 6.50, not
    // null. A title without an invoice has a null series and so gets FR_CONTRATO 'S'.
    QString sql = QStringLiteral(
        "select b.*, a.CL_RAZAO, a.CL_TIPO, a.CL_CNPJ, a.CL_CPF, n.NF_NUMERO, n.NF_VLRISS, n.NF_VLRIRRF,\n"
        "  n.NF_VLRINSS, (coalesce(n.NF_VLRPIS, 0) + coalesce(n.NF_VLRCOFINS, 0)) as NF_VLRCONTSOCIAL,\n"
        "  case when n.NF_SERIE = 'RO' then 'N' else 'S' end as FR_CONTRATO, n.NF_VLRSUBTOTAL");
    sql += contatos ? QStringLiteral(", f.CC_EMAIL\n") : QStringLiteral("\n");
    sql += QStringLiteral(
        "from CLITITULOS b\n"
        "left join NOTASAIDA n on n.NF_REGISTRO = b.NF_REGISTRO and n.CECODEMP = b.CECODEMP\n"
        "join CLIENTES a on a.CFCODIGO = b.CFCODIGO\n");
    if (contatos)
        sql += kContatos;
    sql += QStringLiteral("where 1 = 1\n");
    Condicoes c;
    naoEnviados(f, c);
    if (!f.empresa.trimmed().isEmpty()) {
        c.add(QStringLiteral("b.CECODEMP = :Empresa"));
        v.insert(QStringLiteral("Empresa"), f.empresa.trimmed());
    }
    periodo(f, c, v);
    cliente(f, c, v);
    if (!f.docInicial.trimmed().isEmpty() && !f.docFinal.trimmed().isEmpty()) {
        c.add(QStringLiteral("b.TI_DUPLICATA between :DocInicial and :DocFinal"));
        v.insert(QStringLiteral("DocInicial"), f.docInicial.trimmed());
        v.insert(QStringLiteral("DocFinal"), f.docFinal.trimmed());
    }
    // One or two digits, a slash and four digits, with blanks allowed around them: "3/2024" gives
    // month 3 and year 2024. An empty mask has no digits, does not match and adds no condition.
    static const QRegularExpression mesAno(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = mesAno.match(f.referencia);
    if (m.hasMatch()) {
        c.add(QStringLiteral("extract(month from b.TI_DTAVENCIMENTO) = :Mes"));
        c.add(QStringLiteral("extract(year from b.TI_DTAVENCIMENTO) = :Ano"));
        v.insert(QStringLiteral("Mes"), m.captured(1).toInt());
        v.insert(QStringLiteral("Ano"), m.captured(2).toInt());
    }
    // Either comparison is not true for a null status, so while this condition applies the titles
    // without an invoice drop out in spite of the left join.
    if (f.contratoVisivel)
        c.add(f.comContrato ? QStringLiteral("n.NF_STATUS < '4'") : QStringLiteral("n.NF_STATUS = '4'"));
    return sql + c.texto() + ordem(f, contatos ? QStringLiteral(", f.CC_REGISTRO") : QString());
}

std::unique_ptr<db::DataSet> SelecaoCobrancaEmail::AbrirBoletos(const FiltroCobrancaEmail& f)
{
    QVariantMap v;
    const QString sql = SqlBoletos(f, v);
    return abrir(sql, v, [](const QString& erro) {
        MessageService::error(QStringLiteral("KvMarlo"),
                              QStringLiteral("Não foi possível abrir boletos no momento.\n") + erro);
    });
}

// Uses the contacts join, so a title comes once per matching contact. The empty handler is what
// makes a failure silent; null is the only sign of it.
std::unique_ptr<db::DataSet> SelecaoCobrancaEmail::AbrirFaturas(const FiltroCobrancaEmail& f)
{
    QVariantMap v;
    const QString sql = SqlFaturas(f, v);
    return abrir(sql, v, [](const QString&) {});
}

// Stops at the first sent row. The loop has by then moved one row past it, so the return to the
// first row is needed even when a match is found early. An empty selection gives false.
bool SelecaoCobrancaEmail::TemEnviado(db::DataSet& selecao)
{
    bool enviado = false;
    for (selecao.first(); !selecao.eof() && !enviado; selecao.next())
        enviado = selecao.field(QStringLiteral("TI_ENVIADOPOREMAIL")).asString().trimmed() == QLatin1String("S");
    selecao.first();
    return enviado;
}

}  // namespace kv::finance_collection
