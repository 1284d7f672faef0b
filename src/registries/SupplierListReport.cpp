#include "registries/SupplierListReport.h"

#include "common/DocumentNumbers.h"
#include "db/DataSet.h"
#include "registries/BoundStatement.h"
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
constexpr double kRodape = kAltura - 150;
constexpr double kLinha = 42;
const QString kFonte = QStringLiteral("Helvetica");
constexpr double kCorpo = 7.5;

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

QString texto(db::DataSet& ds, const char* campo)
{
    return ds.value(QString::fromLatin1(campo)).toString().trimmed();
}

class Paginas {
public:
    Paginas(ui::ReportDocument& doc, const SupplierListReport::Cabecalho& c, bool endereco)
        : doc_(doc), cabecalho_(c), endereco_(endereco)
    {
    }
    // Room for `linhas` more lines on the page, starting a new one when needed.
    void reservar(int linhas)
    {
        if (pagina_ == 0 || y_ + linhas * kLinha > kRodape)
            novaPagina();
    }
    void escrever(double x, const QString& t, bool negrito = false)
    {
        if (!t.isEmpty())
            doc_.text(QPointF(x, y_), t, kFonte, kCorpo, negrito);
    }
    void avancar(double linhas = 1) { y_ += linhas * kLinha; }

private:
    void novaPagina()
    {
        doc_.newPage();
        ++pagina_;
        y_ = kTopo;
        doc_.text(QPointF(kMargem, y_), cabecalho_.titulo, kFonte, 11, true);
        doc_.text(QPointF(2050, y_), QStringLiteral("Folha : %1").arg(pagina_), kFonte, kCorpo);
        y_ += 60;
        doc_.text(QPointF(kMargem, y_), QString::fromUtf8("Relatórios de Fornecedores"), kFonte, 10, true);
        y_ += 55;
        doc_.text(QPointF(kMargem, y_), QString::fromUtf8("Usuário   : ") + cabecalho_.usuario, kFonte,
                  kCorpo);
        doc_.text(QPointF(2050, y_),
                  QString::fromUtf8("Emissão : ") + cabecalho_.emissao.toString("dd/MM/yyyy"), kFonte,
                  kCorpo);
        y_ += 25;
        doc_.line(QPointF(kMargem, y_), QPointF(kLargura - kMargem, y_));
        y_ += kLinha;
        auto titulos = [this](const auto& colunas) {
            for (const Coluna& c : colunas)
                doc_.text(QPointF(c.x, y_), QString::fromUtf8(c.titulo), kFonte, kCorpo, true);
            y_ += kLinha;
        };
        titulos(kDetalhe);
        if (endereco_) {
            titulos(kEndereco);
            titulos(kContato);
        }
        doc_.line(QPointF(kMargem, y_ - kLinha + 12), QPointF(kLargura - kMargem, y_ - kLinha + 12));
        y_ += 10;
    }

    ui::ReportDocument& doc_;
    SupplierListReport::Cabecalho cabecalho_;
    bool endereco_;
    int pagina_ = 0;
    double y_ = 0;
};

}  // namespace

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
        ano += base / 100 * 100;
        if (ano < base)
            ano += 100;
    }
    const QDate data(ano, m.captured(2).toInt(), m.captured(1).toInt());
    if (!data.isValid())
        return {};
    return QDateTime(data, hora);
}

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
    if (f.situacao == Situacao::Inativo) {
        condicoes << QStringLiteral("a.fo_status = 'I'");
        // An empty initial date gives no date condition, whatever the final holds.
        if (!QString(f.dataInicial).remove(QLatin1Char('/')).trimmed().isEmpty()) {
            const QDateTime inicio = dataHora(f.dataInicial, QTime(0, 0, 0));
            if (!inicio.isValid()) {
                c.erro = Erro::DataInicial;
                return c;
            }
            const QDateTime fim = dataHora(f.dataFinal, QTime(23, 59, 59));
            if (!fim.isValid()) {
                c.erro = Erro::DataFinal;
                return c;
            }
            condicoes << QStringLiteral("a.fo_dtainativo >= :DTAINI")
                      << QStringLiteral("a.fo_dtainativo <= :DTAFIM");
            c.parametros.insert(QStringLiteral("DTAINI"), inicio.date());
            c.parametros.insert(QStringLiteral("DTAFIM"), fim.date());
        }
    }
    if (f.tipo == Tipo::Fisica)
        condicoes << QStringLiteral("a.fo_tipo = 'F'");
    if (f.tipo == Tipo::Juridica)
        condicoes << QStringLiteral("a.fo_tipo = 'J'");
    c.agrupar = !f.atividades.isEmpty();
    if (c.agrupar)
        condicoes << ui::FilterListRules::inCondition(QStringLiteral("a.at_codigo"), f.atividades,
                                                      QStringLiteral("AT"), c.parametros);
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
    case Erro::Nenhum:
        break;
    }
    return {};
}

std::optional<SupplierListReport::Fornecedor> SupplierListReport::fornecedor(int cfcodigo)
{
    QSqlQuery q = executarComValores(
        QStringLiteral(
            "Select fo_reduzido, fo_fantasia, cfcodigo From Fornecedores where cfcodigo = :cfcodigo"),
        {{QStringLiteral("cfcodigo"), cfcodigo}});
    if (!q.next())
        return std::nullopt;
    return Fornecedor{q.value(0).toString().trimmed(), q.value(1).toString().trimmed()};
}

QString SupplierListReport::documento(const QString& tipo, const QString& cnpj, const QString& cpf)
{
    if (tipo.trimmed() == QLatin1String("J"))
        return FormatarCnpjCpf(cnpj.trimmed());
    return FormatarCpf(cpf.trimmed());
}

QString SupplierListReport::telefone(const QString& numero)
{
    const QString t = numero.trimmed();
    if (t.isEmpty())
        return {};
    return QLatin1Char('(') + t.mid(0, 4) + QStringLiteral(") ") + t.mid(4, 4) + QLatin1Char('-') +
           t.mid(8, 4);
}

QString SupplierListReport::cep(const QString& cep)
{
    const QString t = cep.trimmed();
    if (t.isEmpty())
        return {};
    return t.mid(0, 5) + QLatin1Char('-') + t.mid(5, 3);
}

ui::ReportDocument SupplierListReport::desenhar(db::DataSet& ds, const Cabecalho& cabecalho, bool endereco,
                                                bool agrupar)
{
    ui::ReportDocument doc;
    doc.title = QStringLiteral("Relatório de Fornecedores");
    doc.pageSize = QSizeF(kLargura, kAltura);
    Paginas p(doc, cabecalho, endereco);
    const int linhasPorFornecedor = endereco ? 3 : 1;
    QString grupo;
    QString descricaoGrupo;
    int contagem = 0;
    bool primeiro = true;
    auto rodapeGrupo = [&] {
        p.reservar(1);
        p.escrever(260, QStringLiteral("Total Atividade:"), true);
        p.escrever(700, QString::number(contagem), true);
        p.avancar(1.5);
    };
    for (ds.first(); !ds.eof(); ds.next()) {
        if (agrupar) {
            const QString atual = texto(ds, "AT_CODIGO");
            if (primeiro || atual != grupo) {
                if (!primeiro)
                    rodapeGrupo();
                grupo = atual;
                descricaoGrupo = texto(ds, "AT_DESCRICAO");
                contagem = 0;
                p.reservar(1 + linhasPorFornecedor);
                p.escrever(kMargem, descricaoGrupo, true);
                p.avancar();
            }
        }
        primeiro = false;
        ++contagem;
        p.reservar(linhasPorFornecedor);
        const QDate cadastro = ds.value(QStringLiteral("FO_DATACAD")).toDate();
        const QString linha[] = {texto(ds, "FO_REDUZIDO"),
                                 texto(ds, "FO_RAZAO"),
                                 documento(texto(ds, "FO_TIPO"), texto(ds, "FO_CNPJ"), texto(ds, "FO_CPF")),
                                 cadastro.isValid() ? cadastro.toString("dd/MM/yyyy") : QString(),
                                 texto(ds, "FO_INSC"),
                                 texto(ds, "FO_FANTASIA")};
        for (int i = 0; i < 6; ++i)
            p.escrever(kDetalhe[i].x, linha[i]);
        p.avancar();
        if (endereco) {
            const QString end[] = {texto(ds, "FO_ENDERECO"), texto(ds, "FO_BAIRRO"), texto(ds, "FO_CIDADE"),
                                   texto(ds, "FO_EST"), cep(texto(ds, "FO_CEP"))};
            for (int i = 0; i < 5; ++i)
                p.escrever(kEndereco[i].x, end[i]);
            p.avancar();
            const QString contato[] = {texto(ds, "FO_CONTATO"), texto(ds, "FO_EMAIL"),
                                       telefone(texto(ds, "FO_TEL1")), telefone(texto(ds, "FO_TEL2")),
                                       telefone(texto(ds, "FO_FAX"))};
            for (int i = 0; i < 5; ++i)
                p.escrever(kContato[i].x, contato[i]);
            p.avancar(1.3);
        }
    }
    if (agrupar && !primeiro)
        rodapeGrupo();
    if (primeiro)
        p.reservar(1);
    return doc;
}

}  // namespace kv::registries
