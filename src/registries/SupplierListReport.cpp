/*
 * Builds the supplier list in two steps: `montar` turns the filter into SQL with named parameters,
 * and `desenhar` lays the resulting rows out as a banded report. The two are tied by the column
 * names of the select and by the grouping flag, which also decides the sort order. Filter dates
 * are parsed by `dataHora`, and a bad one ends the building with an error code that `mensagem`
 * words for the user. The small formatters shape documents, telephones and postal codes while the
 * rows are drawn.
 */
#include "registries/SupplierListReport.h"

#include "common/DocumentNumbers.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "registries/BoundStatement.h"
#include "ui/BandedReport.h"
#include "ui/FilterListRules.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

namespace kv::registries {

namespace {

// Letter paper at the document's 300 units per inch.
constexpr double kLargura = 8.5 * 300;
constexpr double kAltura = 11 * 300;
constexpr double kMargem = 100;
constexpr double kTopo = 180;
// A position measured from the top of the page, 3300 - 150 = 3150; `desenhar` converts it back
// into a bottom margin of 150.
constexpr double kRodape = kAltura - 150;
constexpr double kLinha = 42;
const QString kFonte = QStringLiteral("Helvetica");
constexpr double kCorpo = 7.5;

// A column's left edge and its heading. The same x places the heading in the page header and the
// value in the detail, so both move together.
struct Coluna {
    double x;
    const char* titulo;
};

const Coluna kDetalhe[] = {{kMargem, "Código"},    {260, "Razão Social"}, {1060, "CNPJ/CPF"},
                           {1440, "Dt. Cadastro"}, {1680, "Inscr. Est."}, {2010, "Apelido"}};
const Coluna kEndereco[] = {
    {kMargem, "Endereço"}, {900, "Bairro"}, {1380, "Cidade"}, {1900, "Estado"}, {2050, "Cep"}};
const Coluna kContato[] = {
    {kMargem, "Contato"}, {700, "Email"}, {1380, "Telefone 1"}, {1750, "Telefone 2"}, {2120, "Fax"}};

}  // namespace

// Reads day/month/year and joins it to `hora`. Text in another form, or a day that does not exist
// such as 31/02, gives an invalid QDateTime, which callers test with isValid().
QDateTime SupplierListReport::dataHora(const QString& digitado, const QTime& hora)
{
    static const QRegularExpression formato(
        QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch m = formato.match(digitado);
    if (!m.hasMatch())
        return {};
    int ano = m.captured(3).toInt();
    if (m.captured(3).size() == 2) {
        // Within the century that starts 50 years before this one.
        const int base = QDate::currentDate().year() - 50;
        // If this year is 2025, base is 1975 and the century 1900: "80" becomes 1980, while "30"
        // first becomes 1930, lies before 1975 and moves to 2030. A year typed with four digits is
        // used as it is.
        ano += base / 100 * 100;
        if (ano < base)
            ano += 100;
    }
    const QDate data(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid())
        return {};
    return QDateTime(data, hora);
}

// Each filter that is set adds one condition, and values typed by the user travel as parameters.
// On a date error the result returns early with `erro` set and no SQL, so the caller has to look
// at `erro` before running it.
SupplierListReport::Consulta SupplierListReport::montar(const Filtro& f)
{
    Consulta c;
    QStringList condicoes;
    if (!f.empresa.trimmed().isEmpty()) {
        condicoes << QStringLiteral("a.cecodemp = :EMPRESA");
        c.parametros.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    }
    if (f.fornecedor != 0) {
        condicoes << QStringLiteral("a.cfcodigo = :FORNECEDOR");
        c.parametros.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
    }
    if (f.situacao == Situacao::Ativo)
        condicoes << QStringLiteral("a.fo_status = 'A'");
    // The date range belongs to the inactivation date, so it is read only for inactive suppliers;
    // for other situations even an invalid date goes unnoticed.
    if (f.situacao == Situacao::Inativo) {
        condicoes << QStringLiteral("a.fo_status = 'I'");
        // An empty initial date gives no date condition, whatever the final holds.
        if (!QString(f.dataInicial).remove(QLatin1Char('/')).trimmed().isEmpty()) {
            const QDateTime inicio = dataHora(f.dataInicial, QTime(0, 0, 0));
            if (!inicio.isValid()) {
                c.erro = Erro::DataInicial;
                return c;
            }
            // Once an initial date is given the final one is required, because an empty text does
            // not parse and ends as DataFinal.
            const QDateTime fim = dataHora(f.dataFinal, QTime(23, 59, 59));
            if (!fim.isValid()) {
                c.erro = Erro::DataFinal;
                return c;
            }
            condicoes << QStringLiteral("a.fo_dtainativo >= :DTAINI")
                      << QStringLiteral("a.fo_dtainativo <= :DTAFIM");
            // Only the date parts are bound; the times passed to `dataHora` are not used in the
            // query.
            c.parametros.insert(QStringLiteral("DTAINI"), inicio.date());
            c.parametros.insert(QStringLiteral("DTAFIM"), fim.date());
        }
    }
    if (f.tipo == Tipo::Fisica)
        condicoes << QStringLiteral("a.fo_tipo = 'F'");
    if (f.tipo == Tipo::Juridica)
        condicoes << QStringLiteral("a.fo_tipo = 'J'");
    // Choosing activities does two things: it restricts the rows and it switches the report to
    // groups.
    c.agrupar = !f.atividades.isEmpty();
    if (c.agrupar)
        condicoes << ui::FilterListRules::inCondition(QStringLiteral("a.at_codigo"), f.atividades,
                                                      QStringLiteral("AT"), c.parametros);
    // The left join keeps suppliers whose activity code is empty or unknown, so the ungrouped list
    // does not lose them.
    QStringList sql{
        QStringLiteral(
            "Select a.fo_reduzido, a.fo_razao, a.fo_datacad, a.fo_cnpj, a.fo_tel1, a.fo_tel2, a.fo_fax, "),
        QStringLiteral(
            "a.fo_cpf, a.fo_status, cast(a.fo_endereco ||', '||a.fo_numero as varchar(60)) fo_endereco, "),
        QStringLiteral("a.fo_bairro, a.fo_cidade, a.fo_est, a.fo_cep, a.fo_numero, a.fo_tipo, a.fo_fantasia, "
                       "a.fo_email, a.fo_insc, "),
        QStringLiteral("a.at_codigo, b.at_descricao, a.fo_contato From fornecedores a"),
        QStringLiteral("left join atividade b on a.at_codigo = b.at_codigo")};
    if (!condicoes.isEmpty())
        sql << QStringLiteral(" Where ") + condicoes.join(QStringLiteral(" And "));
    // Grouped rows must arrive with each activity together. The code follows the description in
    // the order so that two activities with the same description do not mix.
    sql << (c.agrupar ? QStringLiteral(" Order By b.at_descricao, a.at_codigo, a.fo_razao ")
                      : QStringLiteral(" Order By a.fo_razao"));
    c.sql = sql.join(QLatin1Char('\n'));
    return c;
}

QString SupplierListReport::mensagem(Erro erro)
{
    switch (erro) {
    case Erro::DataInicial:
        return QString::fromUtf8("Data inicial inválida !");
    case Erro::DataFinal:
        return QString::fromUtf8("Data final inválida !");
    // No default label, so a compiler that warns about unhandled enum values can point to an error
    // added without a message.
    case Erro::Nenhum:
        break;
    }
    return {};
}

// Looks up the short code and trade name for one supplier key; nullopt means that no such supplier
// exists.
std::optional<SupplierListReport::Fornecedor> SupplierListReport::fornecedor(int cfcodigo)
{
    QSqlQuery q = executarComValores(
        QStringLiteral(
            "Select fo_reduzido, fo_fantasia, cfcodigo From Fornecedores where cfcodigo = :cfcodigo"),
        {{QStringLiteral("cfcodigo"), cfcodigo}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Fornecedor{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QString SupplierListReport::documento(const QString& tipo, const QString& cnpj, const QString& cpf)
{
    // Any type other than "J", an empty one included, is treated as a person and shows the CPF.
    if (tipo.trimmed() == QLatin1String("J"))
        return FormatarCnpjCpf(cnpj.trimmed());
    return FormatarCpf(cpf.trimmed());
}

// Cuts by position, four characters each: "001112345678" becomes "(0011) 1234-5678". The stored
// number needs that twelve-character layout for the parts to fall in the right places.
QString SupplierListReport::telefone(const QString& numero)
{
    const QString t = numero.trimmed();
    if (t.isEmpty())
        return {};
    return QLatin1Char('(') + t.mid(0, 4) + QStringLiteral(") ") + t.mid(4, 4) + QLatin1Char('-') +
           t.mid(8, 4);
}

// Cuts after the fifth character: "12345678" becomes "12345-678". An empty code stays empty and
// does not print a lone hyphen.
QString SupplierListReport::cep(const QString& cep)
{
    const QString t = cep.trimmed();
    if (t.isEmpty())
        return {};
    return t.mid(0, 5) + QLatin1Char('-') + t.mid(5, 3);
}

// Expects the rows of the query from `montar`, since the bands name its columns, including the
// alias FO_ENDERECO. `agrupar` should be the flag that `montar` returned: grouping rows sorted by
// name alone would break an activity into several groups.
ui::ReportDocument SupplierListReport::desenhar(db::DataSet& ds, const Cabecalho& cabecalho, bool endereco,
                                                bool agrupar)
{
    using ui::ReportBand;
    using ui::ReportContext;
    using ui::ReportItem;
    ui::BandedReport rel;
    rel.title = QStringLiteral("Relatório de Fornecedores");
    rel.pageSize = QSizeF(kLargura, kAltura);
    rel.topMargin = kTopo;
    rel.bottomMargin = kAltura - kRodape;
    rel.family = kFonte;
    rel.pointSize = kCorpo;
    rel.date = cabecalho.emissao;
    rel.printIfEmpty = true;

    // Page header: the company, the title, user and date, and the column
    // headings of one, or with the address three, lines.
    ReportBand topo;
    topo.items
        << ReportItem::label(kMargem, 0, cabecalho.titulo).size(11).setBold()
        << ReportItem::sys(2050, 0, ReportItem::SystemValue::PageNumber, QStringLiteral("Folha : "))
        << ReportItem::label(kMargem, 60, QString::fromUtf8("Relatórios de Fornecedores")).size(10).setBold()
        << ReportItem::label(kMargem, 115, QString::fromUtf8("Usuário   : ") + cabecalho.usuario)
        << ReportItem::sys(2050, 115, ReportItem::SystemValue::Date, QString::fromUtf8("Emissão : "))
        << ReportItem::line(QPointF(kMargem, 140), QPointF(kLargura - kMargem, 140));
    // `titulos` prints one row of headings at y and moves y down by 42. The first row is at 182;
    // with the address the others follow at 224 and 266.
    double y = 140 + kLinha;
    auto titulos = [&](const auto& colunas) {
        for (const Coluna& c : colunas)
            topo.items << ReportItem::label(c.x, y, QString::fromUtf8(c.titulo)).setBold();
        y += kLinha;
    };
    titulos(kDetalhe);
    if (endereco) {
        titulos(kEndereco);
        titulos(kContato);
    }
    // y has already moved past the last heading, so one line is taken off to put the rule 12 units
    // below it. Without the address that is 224 - 42 + 12 = 194, in a band 234 high.
    topo.items << ReportItem::line(QPointF(kMargem, y - kLinha + 12),
                                   QPointF(kLargura - kMargem, y - kLinha + 12));
    topo.height = y + 10;
    rel.pageHeader << topo;

    // One supplier: its line, and with the address its address and contact lines.
    auto campo = [](double x, double linha, const char* nome) {
        return ReportItem::field(x, linha * kLinha, QString::fromLatin1(nome));
    };
    auto calculado = [](double x, double linha, std::function<QString(const ReportContext&)> f) {
        return ReportItem::expr(x, linha * kLinha, std::move(f));
    };
    // The height must cover the lines placed below: 42 for one, 126 for three.
    ReportBand fornecedor(endereco ? 3 * kLinha : kLinha);
    fornecedor.items << campo(kDetalhe[0].x, 0, "FO_REDUZIDO") << campo(kDetalhe[1].x, 0, "FO_RAZAO")
                     << calculado(kDetalhe[2].x, 0,
                                  [](const ReportContext& c) {
                                      return documento(c.text("FO_TIPO"), c.text("FO_CNPJ"),
                                                       c.text("FO_CPF"));
                                  })
                     << campo(kDetalhe[3].x, 0, "FO_DATACAD") << campo(kDetalhe[4].x, 0, "FO_INSC")
                     << campo(kDetalhe[5].x, 0, "FO_FANTASIA");
    if (endereco) {
        fornecedor.spaceAfter = 0.3 * kLinha;
        fornecedor.items << campo(kEndereco[0].x, 1, "FO_ENDERECO") << campo(kEndereco[1].x, 1, "FO_BAIRRO")
                         << campo(kEndereco[2].x, 1, "FO_CIDADE") << campo(kEndereco[3].x, 1, "FO_EST")
                         << calculado(kEndereco[4].x, 1,
                                      [](const ReportContext& c) { return cep(c.text("FO_CEP")); })
                         << campo(kContato[0].x, 2, "FO_CONTATO") << campo(kContato[1].x, 2, "FO_EMAIL");
        // The order matches the last three entries of kContato, as index i picks the column name
        // here and the x position at 2 + i.
        const char* telefones[] = {"FO_TEL1", "FO_TEL2", "FO_FAX"};
        for (int i = 0; i < 3; ++i)
            fornecedor.items << calculado(kContato[2 + i].x, 2,
                                          [nome = QString::fromLatin1(telefones[i])](const ReportContext& c) {
                                              // The lambda runs later, while the report is
                                              // rendered, so it holds its own copy of the column
                                              // name and not the loop index.
                                              return telefone(c.text(nome));
                                          });
    }
    rel.detail << fornecedor;

    // By line of business: its description over its suppliers, their count under them.
    if (agrupar) {
        ui::ReportGroup atividade;
        atividade.name = QStringLiteral("atividade");
        // The break follows the code while the header prints the description, so activities that
        // share a description still get separate headers and totals.
        atividade.key = [](const ReportContext& c) { return QVariant(c.text("AT_CODIGO")); };
        atividade.keepWithDetail = true;
        atividade.header << ReportBand(kLinha, {campo(kMargem, 0, "AT_DESCRICAO").setBold()});
        ReportBand total(kLinha, {ReportItem::label(260, 0, QStringLiteral("Total Atividade:")).setBold(),
                                  ReportItem::count(700, 0).setBold()});
        total.spaceAfter = 0.5 * kLinha;
        atividade.footer << total;
        rel.groups << atividade;
    }
    // The source is set and rendering started last, once the bands and the optional group are all
    // in place.
    rel.source = ui::ReportDataSource::fromDataSet(ds);
    return rel.render();
}

}  // namespace kv::registries
