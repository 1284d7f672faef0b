#include "invoicing/CorrectionLetter.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/Statement.h"
#include "ui/BandedReport.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kv::invoicing {

namespace {

QStringList comuns()
{
    return {QStringLiteral("01 - Razão Social"),
            QStringLiteral("02 - Endereço"),
            QStringLiteral("03 - Munícipio"),
            QStringLiteral("04 - Estado"),
            {},
            {},
            QStringLiteral("07 - Natureza da Operação"),
            QStringLiteral("08 - Código Fiscal da Operação"),
            QStringLiteral("09 - Via de Transporte"),
            QStringLiteral("10 - Data de Emissão"),
            QStringLiteral("11 - Data de Saída"),
            {},
            {},
            QStringLiteral("14 - Descrição dos Produtos"),
            QStringLiteral("15 - Preço Unitário"),
            QStringLiteral("16 - Valor do Produto"),
            QStringLiteral("17 - Classificação Fiscal"),
            QStringLiteral("18 - Alíquota do IPI"),
            QStringLiteral("19 - Valor do IPI"),
            QStringLiteral("20 - Base de Cálculo do IPI"),
            QStringLiteral("21 - Valor Total da Nota"),
            {},
            {},
            {},
            QStringLiteral("25 - Nome do Transportador"),
            QStringLiteral("26 - Endereço do Transportador"),
            QStringLiteral("27 - Termo de Isenção do IPI"),
            {},
            QStringLiteral("29 - Peso - Bruto / Líquido"),
            {},
            QStringLiteral("31 - Rasuras"),
            {},
            {},
            {},
            {},
            {}};
}

QStringList preencher(const QStringList& proprios)
{
    QStringList l = comuns();
    int p = 0;
    for (QString& s : l)
        if (s.isEmpty())
            s = proprios.at(p++);
    return l;
}

}  // namespace

const QStringList& CorrectionLetters::particularesTela()
{
    static const QStringList l = preencher(
        {QStringLiteral("05 - No. da Inscr. no CNPJ / MF"), QStringLiteral("06 - No. Inscr. Estadual "),
         QStringLiteral("12 - Unidade (Produto)"), QStringLiteral("13 - Quantidade (Produto)"),
         QStringLiteral("22 - Alíquota do ICM"), QStringLiteral("23 - Valor do ICM"),
         QStringLiteral("24 - Base de Cálculo do ICM"), QStringLiteral("28 - Termo de Isenção do ICM"),
         QStringLiteral("30 - Volumes - Marca/Num./Qtde."), QStringLiteral("32 -"), QStringLiteral("33 -"),
         QStringLiteral("34 -"), QStringLiteral("35 -"), QStringLiteral("36 -")});
    return l;
}

const QStringList& CorrectionLetters::particularesImpressos()
{
    static const QStringList l = preencher(
        {QStringLiteral("05 - No. de Inscrição no CNPJ / MF"), QStringLiteral("06 - No. Inscrição Estadual"),
         QStringLiteral("12 - Unidade ( Produto )"), QStringLiteral("13 - Quantidade ( Produto )"),
         QStringLiteral("22 - Alíquota do ICMS"), QStringLiteral("23 - Valor do ICMS"),
         QStringLiteral("24 - Base de Cálculo do ICMS"), QStringLiteral("28 - Termo de Isenção do ICMS"),
         QStringLiteral("30 - Volumes - Marca / Num. / Qtde."), QStringLiteral("32 -"), QStringLiteral("33 -"),
         QStringLiteral("34 -"), QStringLiteral("35 -"), QStringLiteral("36 -")});
    return l;
}

QString CorrectionLetters::nomeDestinatario(bool cliente, int codigo)
{
    QSqlQuery q = db::executeStatement(
        db::connection(db::kMainConnection),
        cliente ? QStringLiteral("select CL_RAZAO from CLIENTES where CFCODIGO = :C")
                : QStringLiteral("select FO_RAZAO from FORNECEDORES where CFCODIGO = :C"),
        [codigo](const QString&) -> std::optional<QVariant> { return QVariant(codigo); });
    return db::nextRow(q) ? q.value(0).toString().trimmed() : QString();
}

std::optional<QString> CorrectionLetters::marcar(CorrectionLetter& carta, int indice, bool marcado)
{
    if (indice < 0 || indice >= 36)
        return std::nullopt;
    if (marcado && !carta.marcas[indice]) {
        int n = 0;
        for (bool m : carta.marcas)
            n += m ? 1 : 0;
        if (n >= kMaxMarcas)
            return QStringLiteral("Só podem ser selecionadas no Máximo 12(Doze) Ocorrências !!!");
    }
    carta.marcas[indice] = marcado;
    return std::nullopt;
}

std::array<QString, 12> CorrectionLetters::codigosMarcados(const CorrectionLetter& carta)
{
    std::array<QString, 12> c;
    int n = 0;
    for (int i = 0; i < 36 && n < 12; ++i)
        if (carta.marcas[i])
            c[n++] = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    return c;
}

std::optional<QString> CorrectionLetters::validarData(const QString& texto)
{
    QString t = texto;
    if (t.remove(QLatin1Char('/')).trimmed().isEmpty())
        return std::nullopt;
    if (!QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy")).isValid())
        return QStringLiteral("Data Inválida. Digite Novamente...");
    return std::nullopt;
}

QString CorrectionLetters::mesPorExtensoMaiusculo(const QString& mes)
{
    static const QStringList meses{QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARCO"),
                                   QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
                                   QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
                                   QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    static const QStringList codigos{QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                     QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                     QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                     QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
    const int i = int(codigos.indexOf(mes));
    return i < 0 ? QString() : meses.at(i);
}

QString CorrectionLetters::linhaData(const QString& cidade, const QString& data)
{
    return cidade + QStringLiteral(", ") + data.mid(0, 2) + QStringLiteral(" de ") +
           mesPorExtensoMaiusculo(data.mid(3, 2)) + QStringLiteral(" de ") + data.mid(6, 4);
}

QString CorrectionLetters::formatarDocumento(const QString& d)
{
    switch (d.size()) {
    case 11:
        return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    case 14:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
    case 15:
        return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '/' + d.mid(9, 4) + '-' + d.mid(13, 2);
    default:
        return {};
    }
}

std::pair<QString, QString> CorrectionLetters::linhasNota(const CorrectionLetter& c)
{
    const QString resto = c.nfNumero.leftJustified(6, QLatin1Char(' ')) + QStringLiteral("     SÉRIE .: ") +
                          c.nfSerie.leftJustified(6, QLatin1Char(' ')) + QStringLiteral("    DE .: ") + c.nfData;
    if (c.cliente)
        return {QString(), QStringLiteral("NOSSA NOTA FISCAL No. .: ") + resto};
    return {QStringLiteral("SUA NOTA FISCAL No.   .: ") + resto, QString()};
}

QString CorrectionLetters::legendaImpressa(const CorrectionLetter& c, int i)
{
    if (i >= 31 && c.marcas[i])
        return QStringLiteral("%1 - ").arg(i + 1) + c.textosLivres[i - 31];
    return particularesImpressos().at(i);
}

ui::ReportDocument CorrectionLetters::imprimir(const CorrectionLetter& c, const QString& cidade)
{
    using ui::ReportItem;
    QSqlQuery q = db::executeStatement(db::connection(db::kMainConnection),
                                       QStringLiteral("select * from EMPRESAS where CECODEMP = :E"),
                                       [](const QString&) -> std::optional<QVariant> {
                                           return QVariant(configuracaoEmpresa().CECODEMP);
                                       });
    QStringList carimbo;
    if (db::nextRow(q)) {
        auto t = [&q](const char* col) { return q.value(QLatin1String(col)).toString().trimmed(); };
        carimbo << formatarDocumento(t("EM_CNPJ")) << t("EM_RAZAO") << t("EM_ENDERECO") + " " + t("EM_NUMERO")
                << t("EM_BAIRRO") + " - CEP " + t("EM_CEP") << t("EM_CIDADE") + " - " + t("EM_ESTADO");
    }
    ui::ReportBand b(3300);
    QList<ReportItem>& it = b.items;
    it << ReportItem::rect(QRectF(1500, 100, 870, 360))
       << ReportItem::label(1530, 150, QStringLiteral("Carimbo Padronizado do CNPJ")).setBold();
    for (int i = 0; i < carimbo.size(); ++i)
        it << ReportItem::label(1530, 210 + i * 50, carimbo.at(i));
    const auto [fornecedor, cliente] = linhasNota(c);
    it << ReportItem::label(120, 560, linhaData(cidade, c.dataEmissao)) << ReportItem::label(120, 640, QStringLiteral("À"))
       << ReportItem::label(120, 690, c.nome) << ReportItem::label(120, 770, QStringLiteral("Prezado(a) Senhor(a)"))
       << ReportItem::label(120, 840, QStringLiteral("Ref. Conferência de documento Fiscal e Comunicação de Incorreções"))
              .setBold()
       << ReportItem::label(120, 910, fornecedor) << ReportItem::label(120, 960, cliente)
       << ReportItem::label(120, 1040,
                            QStringLiteral("      Em face do que determina a legislação fiscal vigente, vimos pela "
                                           "presente comunicar-lhe(s) que a Nota Fiscal"))
       << ReportItem::label(120, 1085,
                            QStringLiteral("em referência contém a(s) irregularidades que abaixo apontamos, cuja  "
                                           "correção  solicitamos  seja  providenciada"))
       << ReportItem::label(120, 1130, QStringLiteral("imediatamente."));
    for (int box = 0; box < 3; ++box) {
        const double x = 110 + box * 760;
        it << ReportItem::rect(QRectF(x, 1180, 740, 660))
           << ReportItem::label(x + 20, 1230, QStringLiteral("Cód.  Especificação")).setBold();
        for (int r = 0; r < 12; ++r) {
            const int i = box * 12 + r;
            const double y = 1280 + r * 45;
            it << ReportItem::rect(QRectF(x + 20, y - 26, 28, 28), c.marcas[i], Qt::black)
               << ReportItem::label(x + 70, y, legendaImpressa(c, i)).size(7);
        }
    }
    it << ReportItem::rect(QRectF(110, 1870, 2260, 640)) << ReportItem::label(130, 1920, QStringLiteral("Cód.")).setBold()
       << ReportItem::label(330, 1920, QStringLiteral("Retificações à serem Consideradas")).setBold();
    for (int r = 0; r < 12; ++r)
        it << ReportItem::label(130, 1970 + r * 45, c.codigos[r] + QStringLiteral("       ") + c.descricoes[r]);
    it << ReportItem::label(120, 2570,
                            QStringLiteral("      Para evitar-se quaisquer sanção fiscal, solicitamos acusarem "
                                           "recebimento  desta na  cópia  que  acompanha,"))
       << ReportItem::label(120, 2615,
                            QStringLiteral("devendo a 1a. via ser arquivada juntamente com o Documento Fiscal em "
                                           "questão."))
       << ReportItem::rect(QRectF(110, 2680, 1000, 500))
       << ReportItem::label(130, 2730, QStringLiteral("Acusamos o Recebimento da 1a. Via")).setBold()
       << ReportItem::line(QPointF(150, 2900), QPointF(1050, 2900))
       << ReportItem::label(400, 2940, QStringLiteral("( Local e Data )"))
       << ReportItem::line(QPointF(150, 3100), QPointF(1050, 3100))
       << ReportItem::label(350, 3140, QStringLiteral("( Carimbo e Assinatura )"))
       << ReportItem::label(1300, 2730, QStringLiteral("Sem outro motivo para o momento, subscrevemo-nos"))
       << ReportItem::label(1300, 2790, QStringLiteral("Atenciosamente"))
       << ReportItem::line(QPointF(1300, 3100), QPointF(2250, 3100))
       << ReportItem::label(1550, 3140, QStringLiteral("( Carimbo e Assinatura )"));
    ui::BandedReport r;
    r.title = QStringLiteral("Carta de Correção");
    r.printIfEmpty = true;
    r.titleBands << b;
    return r.render();
}

}  // namespace kv::invoicing
