/*
 * Builds the client list in three steps: the filter becomes a statement with named values, the
 * statement's rows become formatted texts, and the texts become a paged report of fixed-pitch
 * lines. consultar calls montarSql itself, while desenhar does not touch the database and takes
 * the rows it is given. The same filter has to go to consultar and desenhar, because both ask
 * agrupado whether the rows carry a group. The names of the statement's values are stored in upper
 * case, and the look-up while executing relies on that.
 */
#include "registries/ClientListReport.h"

#include "common/DocumentNumbers.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "registries/ReportLines.h"
#include "ui/BandedReport.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>

#include <stdexcept>

namespace kv::registries {

namespace {

// One named value per item of an "in" list, so no typed code becomes SQL text.
QString emLista(const QString& coluna, const QStringList& itens, const QString& prefixo, QVariantMap& valores)
{
    // With prefix "cod" and two items the text is "column In (:cod0, :cod1)" and the values are
    // stored under COD0 and COD1. Each list in a statement needs its own prefix, or its values
    // would overwrite the other's.
    QStringList marcas;
    for (int i = 0; i < itens.size(); ++i) {
        const QString nome = QStringLiteral("%1%2").arg(prefixo).arg(i);
        marcas << QLatin1Char(':') + nome;
        valores.insert(nome.toUpper(), itens.at(i));
    }
    // "In ()" is not valid SQL, so an empty list becomes a condition that is never true: a user
    // allowed no company gets no rows, not all of them.
    if (marcas.isEmpty())
        return QStringLiteral("1 = 0");
    return coluna + QStringLiteral(" In (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// The lines of the list as ReportLines writes them: half an inch above and
// below, 0.4 inch from the left, a line 1.25 times the font's size.
constexpr double kMargemVertical = 150;
// Positions count 300 to the inch, so 0.4 inch is 120.
constexpr double kEsquerda = 120;
constexpr double kPontos = 7.5;
// Points to inches, inches to units, then the spacing: 7.5 / 72 * 300 = 31.25, and 31.25 * 1.25 =
// 39.0625 units a line.
constexpr double kPasso = kPontos / 72.0 * 300 * 1.25;

}  // namespace

// A list by seller is grouped in every case; one by activity only when the filter brings codes.
bool ClientListReport::agrupado(const ClientListFilter& f)
{
    return !f.porAtividade || !f.codigos.isEmpty();
}

// Adds its values to v, which consultar passes in empty. Conditions and values are added side by
// side, so that each marker in the text has its value. An unacceptable code throws before anything
// is executed.
QString ClientListReport::montarSql(const ClientListFilter& f, QVariantMap& v)
{
    QString sql =
        QStringLiteral("Select a.cl_reduzido, a.cl_razao, a.cl_datacad, a.cl_cnpj, a.cl_tel1, a.cl_tel2, "
                       "a.cl_fax, a.cl_cpf, "
                       "a.cl_status, a.cl_endereco, a.cl_bairro, a.cl_est, a.cl_cep, a.cl_numero, ");
    // Both branches name their code and description "grupo" and "descricao", so consultar reads
    // the same columns either way. The left joins keep clients without an activity or seller,
    // until a condition on the joined table, as for chosen codes, leaves them out.
    if (f.porAtividade)
        sql += QStringLiteral(
            "a.cl_tipo, a.cl_cidade, a.at_codigo grupo, b.at_descricao descricao From clientes a "
            "left join atividade b on a.at_codigo = b.at_codigo Where ");
    else
        sql += QStringLiteral(
            "a.cl_tipo, a.cl_cidade, c.ve_codigo grupo, c.ve_descricao descricao From clientes a "
            "left join vendedores c on a.ve_registro = c.ve_registro Where ");
    // One of the two status conditions is always written right after "Where", which is why each
    // later condition can simply begin with "And".
    sql += f.somenteAtivos ? QStringLiteral(" a.cl_status = 'A'")
                           : QStringLiteral(" a.cl_status In ('A', 'I', 'B', 'N')");
    // A named company is used alone; the permitted list counts only when the company is blank.
    // With neither of them there is no condition on the company.
    if (!f.empresa.trimmed().isEmpty()) {
        sql += QStringLiteral(" And a.cecodemp = :EMPRESA");
        v.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    } else if (f.empresasPermitidas) {
        sql += QStringLiteral(" And ") +
               emLista(QStringLiteral("a.cecodemp"), *f.empresasPermitidas, QStringLiteral("emp"), v);
    }
    if (f.cliente != 0) {
        sql += QStringLiteral(" And a.cfcodigo = :CLIENTE");
        v.insert(QStringLiteral("CLIENTE"), f.cliente);
    }
    // Any other number means both kinds of client. The value is bound as text, "1" or "2", in the
    // same form in which consultar compares CL_TIPO.
    if (f.tipo == 1 || f.tipo == 2) {
        sql += QStringLiteral(" And a.cl_tipo = :TIPO");
        v.insert(QStringLiteral("TIPO"), QString::number(f.tipo));
    }
    // Blank entries are dropped here, so they neither reach the checks below nor become a value of
    // the "In" list.
    QStringList codigos;
    for (const QString& c : f.codigos)
        if (!c.trimmed().isEmpty())
            codigos << c.trimmed();
    if (f.porAtividade) {
        // An activity code has one to four digits and stays text: "0012" passes with its zeros,
        // while "12345" and "1A" throw.
        for (const QString& c : codigos)
            if (c.size() > 4 || !QRegularExpression(QStringLiteral("^[0-9]+$")).match(c).hasMatch())
                throw std::invalid_argument(QStringLiteral("Atividade inválida: %1").arg(c).toStdString());
        if (codigos.isEmpty())
            return sql + QStringLiteral(" Order By a.cl_razao");
        sql += QStringLiteral(" And ") +
               emLista(QStringLiteral("b.at_codigo"), codigos, QStringLiteral("cod"), v);
        return sql + QStringLiteral(" Order By b.at_descricao, a.cl_razao");
    }
    // For sellers the codes are ve_registro keys, not the ve_codigo shown as the group's code.
    if (!codigos.isEmpty()) {
        QStringList chaves;
        for (const QString& c : codigos) {
            bool ok = false;
            // Going through a number also evens out the text: "007" becomes "7". Letters, or a
            // number too large for an int, throw.
            const int chave = c.toInt(&ok);
            if (!ok)
                throw std::invalid_argument(QStringLiteral("Vendedor inválido: %1").arg(c).toStdString());
            chaves << QString::number(chave);
        }
        sql += QStringLiteral(" And ") +
               emLista(QStringLiteral("c.ve_registro"), chaves, QStringLiteral("cod"), v);
        // emLista stores its items as text, but these keys are numbers, so the values are
        // converted once they are in the map. The other names used here are EMPRESA, EMP0 and on,
        // CLIENTE and TIPO; a new value whose name starts with COD would be converted too.
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it.key().startsWith(QLatin1String("COD")))
                it.value() = it.value().toInt();
    }
    // The seller's description comes before the client's name because the report's group lines
    // expect the clients of a seller one after the other.
    return sql + QStringLiteral(" Order By c.ve_descricao, a.cl_razao");
}

QString ClientListReport::statusTexto(const QString& s)
{
    if (s == QLatin1String("A"))
        return QStringLiteral("Ativo");
    if (s == QLatin1String("I"))
        return QStringLiteral("inativo");
    if (s == QLatin1String("B"))
        return QString::fromUtf8("Não Faturar");
    // Status N ends here, and so does an empty or unknown one.
    return QStringLiteral("Analise");
}

QList<ClientListRow> ClientListReport::consultar(const ClientListFilter& f)
{
    QVariantMap v;
    const QString sql = montarSql(f, v);
    // The statement asks for each value by name; the name is raised to upper case to match the
    // keys of montarSql, and one without an entry is answered with nullopt.
    QSqlQuery q =
        db::executeStatement(db::connection(), sql, [&](const QString& nome) -> std::optional<QVariant> {
            const auto it = v.constFind(nome.toUpper());
            if (it == v.constEnd())
                return std::nullopt;
            return *it;
        });
    const bool grupos = agrupado(f);
    QList<ClientListRow> linhas;
    while (db::nextRow(q)) {
        // Reads from the row the query stands on; a null column comes out as an empty text.
        auto txt = [&](const char* c) { return q.value(QString::fromLatin1(c)).toString().trimmed(); };
        ClientListRow r;
        // The statement returns a group even when the list is not grouped; leaving the fields
        // empty then keeps to what ClientListRow promises.
        if (grupos) {
            r.grupo = txt("GRUPO");
            r.grupoDescricao = txt("DESCRICAO");
        }
        r.reduzido = txt("CL_REDUZIDO");
        r.razao = txt("CL_RAZAO");
        // Only type "1" shows the CNPJ; any other type, a blank one included, shows the CPF.
        r.documento = txt("CL_TIPO") == QLatin1String("1") ? FormatarCnpjCpf(txt("CL_CNPJ"))
                                                           : FormatarCpf(txt("CL_CPF"));
        r.telefone1 = FormatarTelefone(txt("CL_TEL1"));
        r.telefone2 = FormatarTelefone(txt("CL_TEL2"));
        // A client without a registration date gets an empty text, as an invalid QDate formats to
        // nothing.
        r.dataCadastro =
            q.value(QStringLiteral("CL_DATACAD")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        r.status = statusTexto(txt("CL_STATUS"));
        r.endereco = txt("CL_ENDERECO") + QLatin1Char(',') + txt("CL_NUMERO");
        r.bairro = txt("CL_BAIRRO");
        r.cidade = txt("CL_CIDADE");
        r.estado = txt("CL_EST");
        const QString cep = txt("CL_CEP");
        // "01310100" becomes "01310-100"; the test for empty avoids printing a lone hyphen.
        r.cep = cep.isEmpty() ? QString() : cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
        linhas << r;
    }
    return linhas;
}

// The bands are described first as functions that fetch their text from a context, and only
// render, at the end, runs them over the rows. The filter decides here about the address lines,
// the groups and the heading, not about which clients appear.
ui::ReportDocument ClientListReport::desenhar(const QList<ClientListRow>& linhas, const ClientListFilter& f,
                                              const ClientListHeader& h)
{
    using L = ReportLines;
    using ui::ReportBand;
    using ui::ReportContext;
    using Texto = std::function<QString(const ReportContext&)>;
    // A fixed-pitch line report: every band is one line of text.
    ui::BandedReport rel;
    rel.title = QStringLiteral("Relatório de Clientes");
    rel.family = QStringLiteral("DejaVu Sans Mono");
    rel.pointSize = kPontos;
    rel.topMargin = rel.bottomMargin = kMargemVertical;
    rel.printIfEmpty = true;
    auto linha = [](Texto texto, bool negrito = false) {
        return ReportBand(kPasso,
                          {ui::ReportItem::expr(kEsquerda, kPasso, std::move(texto)).setBold(negrito)});
    };
    auto fixo = [](const QString& texto) -> Texto { return [texto](const ReportContext&) { return texto; }; };
    auto campo = [](const char* nome) -> Texto {
        return
            [nome = QString::fromLatin1(nome)](const ReportContext& c) { return c.value(nome).toString(); };
    };
    // Texts beyond the list of widths are added as they are, so the last column of a line needs no
    // width: Status is the seventh text over six widths.
    auto colunas = [](const QStringList& textos, const QList<int>& larguras) {
        QString t;
        for (int i = 0; i < textos.size(); ++i)
            t += i < larguras.size() ? L::coluna(textos.at(i), larguras.at(i)) : textos.at(i);
        return t;
    };
    // A formatted phone is 16 characters: its columns are 17 wide so that no
    // digit is cut and the next column does not touch it.
    const QList<int> larguras = {7, 36, 20, 17, 17, 13};
    // The first three widths repeat those of the main line, so the address stands under the name
    // and the district under the document.
    const QList<int> largurasEndereco = {7, 36, 20, 20, 8};

    // The title is fixed when the band is made, but the page number is known only as each page is
    // drawn, hence a function and not a fixed text.
    rel.pageHeader << linha(
                          [titulo = L::coluna(h.tituloEmpresa, 80)](const ReportContext& c) {
                              return titulo + QStringLiteral("Folha : %1").arg(c.pageNumber());
                          },
                          true)
                   << linha(fixo(QStringLiteral("Relatórios de Clientes")), true)
                   << linha(fixo(QStringLiteral("Ordem  : ") +
                                 L::coluna(f.somenteAtivos ? QStringLiteral("Somente Ativos")
                                                           : QStringLiteral("Todos os Clientes"),
                                           40) +
                                 QStringLiteral("Usuário   : ") + L::coluna(h.usuario, 20) +
                                 QStringLiteral("Emissão : ") + h.emissao))
                   << ReportBand(kPasso)
                   << linha(fixo(colunas({QStringLiteral("Código"), QStringLiteral("Razão"),
                                          QStringLiteral("CNPJ/CPF"), QStringLiteral("Telefone 1"),
                                          QStringLiteral("Telefone 2"), QStringLiteral("Dt. Cadastro"),
                                          QStringLiteral("Status")},
                                         larguras)),
                            true);
    if (f.exibirEndereco)
        rel.pageHeader << linha(
            fixo(colunas({QString(), QStringLiteral("Endereço"), QStringLiteral("Bairro"),
                          QStringLiteral("Cidade"), QStringLiteral("Estado"), QStringLiteral("Cep")},
                         largurasEndereco)),
            true);
    // The six widths add up to 110 and the longest status, "Não Faturar", has 11 characters, which
    // makes 121. A changed width calls for a new length here.
    rel.pageHeader << linha(fixo(QString(121, QLatin1Char('-'))));

    auto valores = [](const QStringList& nomes) {
        return [nomes](const ReportContext& c) {
            QStringList v;
            for (const QString& n : nomes)
                v << c.value(n).toString();
            return v;
        };
    };
    // The order of the names must follow the column headings above, since values and widths are
    // matched by position alone.
    rel.detail << linha(
        [=, v = valores({"REDUZIDO", "RAZAO", "DOCUMENTO", "TELEFONE1", "TELEFONE2", "DATACADASTRO",
                         "STATUS"})](const ReportContext& c) { return colunas(v(c), larguras); });
    if (f.exibirEndereco)
        rel.detail << linha(
            [=, v = valores({"ENDERECO", "BAIRRO", "CIDADE", "ESTADO", "CEP"})](const ReportContext& c) {
                // The empty first text fills the 7 positions of the code column and moves the
                // address under the name.
                return colunas(QStringList{QString()} + v(c), largurasEndereco);
            });
    // By seller or activity: a blank line and its description over its
    // clients, their count under them.
    if (agrupado(f)) {
        ui::ReportGroup g;
        g.name = QStringLiteral("grupo");
        // The groups follow the code, while the lines show the description, so a seller or
        // activity is told apart by code even if another has the same description.
        g.field = QStringLiteral("GRUPO");
        g.header << ReportBand(kPasso) << linha(campo("GRUPODESCRICAO"), true);
        g.footer << linha(
            [](const ReportContext& c) {
                return QStringLiteral("Total %1: %2")
                    .arg(c.value("GRUPODESCRICAO").toString())
                    .arg(c.count());
            },
            true);
        rel.groups << g;
    }

    // These keys are the names the bands ask for, GRUPO of the group included; renaming one here
    // means renaming it in the bands above.
    QList<QVariantMap> linhasDoRelatorio;
    linhasDoRelatorio.reserve(linhas.size());
    for (const ClientListRow& r : linhas)
        linhasDoRelatorio << QVariantMap{
            {QStringLiteral("GRUPO"), r.grupo},         {QStringLiteral("GRUPODESCRICAO"), r.grupoDescricao},
            {QStringLiteral("REDUZIDO"), r.reduzido},   {QStringLiteral("RAZAO"), r.razao},
            {QStringLiteral("DOCUMENTO"), r.documento}, {QStringLiteral("TELEFONE1"), r.telefone1},
            {QStringLiteral("TELEFONE2"), r.telefone2}, {QStringLiteral("DATACADASTRO"), r.dataCadastro},
            {QStringLiteral("STATUS"), r.status},       {QStringLiteral("ENDERECO"), r.endereco},
            {QStringLiteral("BAIRRO"), r.bairro},       {QStringLiteral("CIDADE"), r.cidade},
            {QStringLiteral("ESTADO"), r.estado},       {QStringLiteral("CEP"), r.cep}};
    rel.source = ui::ReportDataSource::fromRows(linhasDoRelatorio);
    return rel.render();
}

}  // namespace kv::registries
