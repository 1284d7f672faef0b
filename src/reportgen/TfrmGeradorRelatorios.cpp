/*
 * Prints reports and bank cheques through the shared printer object Imprime1. CarregarRelatorio
 * reads the definition and opens its query, IniciarRelatorio copies the page setup to Imprime1 and
 * starts the job, and Executar then prints and finishes it. Executar picks one of three paths from
 * the flags in Imprime1.Cheque: a plain report, one cheque filled in by the caller, or one cheque
 * per row of the query. The first and the last need resultado_ and iniciado_ from the two earlier
 * calls and return false without them; the single cheque starts and finishes its own job. Cheque
 * text is laid out as a list of lines in which blank lines do the vertical positioning.
 */
#include "reportgen/TfrmGeradorRelatorios.h"

#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "db/ReadOnlyQuery.h"
#include "db/Statement.h"
#include "platform/AppPaths.h"
#include "reportgen/ReportQuery.h"
#include "reportgen/ReportRun.h"
#include "reportgen/ReportSql.h"
#include "reportgen/ReportValues.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>

#include <algorithm>
#include <optional>

namespace kv::reportgen {

namespace {

// Compared upper-cased, because nomeDoItem upper-cases the title it is matched with.
const QString kFimDoFormulario = QStringLiteral("Fim do Formulário");

QString nomeDoItem(const QString& titulo)
{
    return titulo.trimmed().toUpper();
}

// The parentheses count towards the field width that the callers pass to PadC.
QString valorEntreParenteses(const Decimal& valor)
{
    return QStringLiteral("(") + ui::formatNumber(valor, QStringLiteral("###,###,##0.00")) +
           QStringLiteral(")");
}

// The text of a cheque item other than the value; `extenso` holds the words
// not printed yet. Nothing for an item that prints no line.
std::optional<QString> textoDoItem(const TfrmGeradorRelatorios::Campo& c, const ui::TCheque& cheque,
                                   const QString& cidade, QString& extenso)
{
    const QString t = nomeDoItem(c.titulo);
    const QString frente = Space(c.coluna);
    if (t == QLatin1String("EXTENSO1")) {
        // Words that fit are filled up with asterisks: 12 characters in a width of 20 get 8.
        // Clearing extenso tells EXTENSO2 that nothing is left, so it prints asterisks only.
        if (c.tamanho >= extenso.size()) {
            const QString linha =
                frente + extenso + Replicate(QStringLiteral("*"), c.tamanho - int(extenso.size()));
            extenso.clear();
            return linha;
        }
        // Cut at the last blank that fits; the rest goes to the second line.
        const qsizetype branco = c.tamanho <= 0 ? -1 : extenso.lastIndexOf(QLatin1Char(' '), c.tamanho - 1);
        // No blank in reach, or a width of zero: the line holds just its indent and all the words
        // stay in extenso for the second line. The width is tested first because a start of -1
        // would make lastIndexOf search from the end of the text.
        if (branco < 0)
            return frente;
        // With "(CEM REAIS)" and a width of 8 the blank found is at 4, so this line gets "(CEM"
        // and extenso keeps "REAIS)". The blank itself is dropped.
        const QString linha = frente + extenso.left(branco);
        extenso = extenso.mid(branco + 1);
        return linha;
    }
    // Depends on EXTENSO1 having been handled first for the same cheque, since it prints what that
    // left in extenso.
    if (t == QLatin1String("EXTENSO2")) {
        if (!extenso.trimmed().isEmpty())
            return frente + extenso + Replicate(QStringLiteral("*"), c.tamanho - int(extenso.size()));
        return frente + Replicate(QStringLiteral("*"), c.tamanho);
    }
    if (t == QLatin1String("FAVORECIDO"))
        return frente + cheque.Favorecido;
    if (t == QLatin1String("DATA")) {
        const QDate dia = cheque.Data.date();
        // Fixed slots keep day, month and year at the same offsets whatever the city: 22 + 1 + 5 +
        // 4 + 18 + 4 + 4 = 58 characters with a four-digit year, before PadL fits them to the
        // field width.
        return frente + PadL(PadR(cidade.left(22), 22) + QLatin1Char(' ') + PadC(StrZero(dia.day(), 2), 5) +
                                 QStringLiteral("    ") + PadR(NomeDoMes(dia.month()), 18) +
                                 QStringLiteral("    ") + QString::number(dia.year()),
                             c.tamanho);
    }
    return std::nullopt;
}

// The parentheses go on before the words are split, so "(" opens the first part and ")" closes the
// last one.
QString palavras(const ui::TCheque& cheque)
{
    return QStringLiteral("(") + ValorPorExtenso(cheque.Valor).trimmed() + QStringLiteral(")");
}

}  // namespace

TfrmGeradorRelatorios::TfrmGeradorRelatorios() : Programa(moduleCode()) {}

TfrmGeradorRelatorios::~TfrmGeradorRelatorios() = default;

// The order by line matters: linhasDoCheque only moves forward through the form. A layout without
// rows gives an empty list, which executarCheque reports as false.
QList<TfrmGeradorRelatorios::Campo> TfrmGeradorRelatorios::camposDoLayout(int layout)
{
    QSqlQuery q =
        consultar(QStringLiteral("select CF_LINHA, CF_COLUNA, CF_TAMANHO, CF_TITULO from AACHEQUEFIELD "
                                 "where C_REGISTRO = :LAYOUT order by CF_LINHA, CF_COLUNA, CF_REGISTRO"),
                  {{QStringLiteral("LAYOUT"), layout}});
    QList<Campo> campos;
    while (db::nextRow(q))
        campos.append(
            {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString().trimmed()});
    return campos;
}

QStringList TfrmGeradorRelatorios::linhasDoCheque(const QList<Campo>& campos, const ui::TCheque& cheque,
                                                  const QString& cidade, bool avulso, bool verso)
{
    QString extenso = palavras(cheque);
    QStringList saida;
    int atual = 1;
    for (const Campo& c : campos) {
        const bool fim = nomeDoItem(c.titulo) == kFimDoFormulario.toUpper();
        // A loose cheque is fed by hand: it is not advanced to the end of a form.
        if (c.linha != atual && !(fim && avulso))
            for (int i = atual; i < c.linha; ++i)
                saida << QString();
        // Handled here and not in textoDoItem because of the control codes around it: 18 (DC2)
        // ends condensed print and 15 (SI) resumes it for the items that follow.
        if (nomeDoItem(c.titulo) == QLatin1String("VALOR")) {
            // The value in normal pitch between the condensed text.
            saida << QChar(18) + Space(c.coluna) + PadC(valorEntreParenteses(cheque.Valor), c.tamanho) +
                         QChar(15);
        } else if (const auto texto = textoDoItem(c, cheque, cidade, extenso)) {
            saida << *texto;
        }
        atual = c.linha + 1;
    }
    // All six lines go out, empty ones too, so the back always takes the same number of lines.
    if (verso)
        for (const QString& v : {cheque.VersoCheque1, cheque.VersoCheque2, cheque.VersoCheque3,
                                 cheque.VersoCheque4, cheque.VersoCheque5, cheque.VersoCheque6})
            saida << Space(15) + v;
    return saida;
}

// Takes positions from the Pos fields of the cheque, in a fixed order: value, both lines of words,
// payee, date. The positions must grow in that order, as avancar never goes back.
QStringList TfrmGeradorRelatorios::linhasDoChequeDoResultado(const ui::TCheque& cheque, const QString& cidade,
                                                             int linhasDetalhe)
{
    const auto item = [](const ui::TConfigLinha& p, const char* nome) {
        return Campo{p.Linha, p.Coluna, p.Tamanho, QLatin1String(nome)};
    };
    QStringList saida;
    int atual = 1;
    const auto avancar = [&saida, &atual](int linha) {
        for (; atual < linha; ++atual)
            saida << QString();
    };
    QString extenso = palavras(cheque);
    avancar(cheque.PosValor.Linha);
    saida << QString(QChar(18))
          << Space(cheque.PosValor.Coluna) + PadC(valorEntreParenteses(cheque.Valor), cheque.PosValor.Tamanho)
          << QString(QChar(15));
    atual = cheque.PosValor.Linha + 1;
    for (const Campo& c : {item(cheque.PosExtenso1, "EXTENSO1"), item(cheque.PosExtenso2, "EXTENSO2"),
                           item(cheque.PosFavorecido, "FAVORECIDO"), item(cheque.PosData, "DATA")}) {
        avancar(c.linha);
        // These four titles always yield a text, so the empty fallback is not reached.
        saida << textoDoItem(c, cheque, cidade, extenso).value_or(QString());
        atual = c.linha + 1;
    }
    for (; atual <= linhasDetalhe - 1; ++atual)
        saida << QString();
    return saida;
}

void TfrmGeradorRelatorios::CarregarRelatorio()
{
    // Dropped before anything below can throw, so after a failed load Executar returns false for a
    // report instead of printing the previous result.
    resultado_.reset();
    iniciado_ = false;
    definicao_ = DefinicaoDoRelatorio::carregar(Registro);
    // Every load overwrites LinhasDetalhe; a caller wanting another value must set it after this
    // call and before IniciarRelatorio.
    LinhasDetalhe = definicao_.linhasDetalhe;
    sql_ = ConsultaDoRelatorio::montar(definicao_, Condicao, Ordem,
                                       Programa.trimmed().toUpper() == QLatin1String("KVFOLHA"));
    // Kept in a local until open() succeeds, so resultado_ never holds a query that failed to
    // open.
    auto resultado = std::make_unique<db::ReadOnlyQuery>(sql_, Parametros);
    resultado->open();
    resultado_ = std::move(resultado);
}

// Must follow CarregarRelatorio, whose definicao_ it reads. Any code other than "1", blank
// included, selects graphic mode, normal pitch or landscape.
void TfrmGeradorRelatorios::IniciarRelatorio()
{
    ui::TImprime& p = Imprime1;
    p.TipoImpressao =
        definicao_.modo == QLatin1String("1") ? ui::TTipoImpressao::tiTexto : ui::TTipoImpressao::tiGrafico;
    p.FormaImpressao = definicao_.forma == QLatin1String("1") ? ui::TFormaImpressao::fiComprimido
                                                              : ui::TFormaImpressao::fiNormal;
    p.Landscape = definicao_.padrao != QLatin1String("1");
    p.SaidaImpressao = Visualizar ? ui::TSaidaImpressao::siTela : ui::TSaidaImpressao::siImpressora;
    p.Descricao = definicao_.descricao;
    p.Linhas = LinhasDetalhe;
    p.Empresa = Empresa;
    p.Cnpj = Cnpj;
    p.CodEmpresa = CodEmpresa;
    p.Sistema = definicao_.sistema;
    p.Emissao = QDateTime::currentDateTime();
    p.Colunas = definicao_.colunas();
    p.Logotipo = definicao_.logotipo;
    p.ImprimeCabecalho = Cabecalho;
    const std::array<QString, 3> titulos = ExecucaoDoRelatorio::linhasDeTitulo(definicao_);
    p.LinhaCabecalho1 = titulos[0];
    p.LinhaCabecalho2 = titulos[1];
    p.LinhaCabecalho3 = titulos[2];
    p.IniciarImpressao();
    // Set only once the job has started; if IniciarImpressao throws, the flag is not raised.
    iniciado_ = true;
}

// Cheques take text or graphic mode from the configured printer, replacing the one
// IniciarRelatorio took from the definition.
void TfrmGeradorRelatorios::tipoDaImpressora()
{
    TConfigurarImpressora configuracao;
    configuracao.Carregar();
    Imprime1.TipoImpressao = configuracao.Tipo.trimmed() == QLatin1String("1")
                                 ? ui::TTipoImpressao::tiTexto
                                 : ui::TTipoImpressao::tiGrafico;
}

bool TfrmGeradorRelatorios::executarRelatorio()
{
    if (!resultado_ || !iniciado_)
        return false;
    ExecucaoDoRelatorio execucao(definicao_, LinhasDetalhe);
    try {
        execucao.imprimir(*resultado_, [this](const QString& linha) { Imprime1.ImprimirLinha(linha); });
    } catch (...) {
        // The open job is finished even on failure, and the flag is cleared so that another run
        // needs IniciarRelatorio again.
        Imprime1.FinalizarImpressao();
        iniciado_ = false;
        throw;
    }
    Imprime1.FinalizarImpressao();
    iniciado_ = false;
    return true;
}

bool TfrmGeradorRelatorios::executarCheque(const QString& cidade, bool verso)
{
    const QList<Campo> campos = camposDoLayout(Imprime1.Cheque.LayOut);
    // motivoDaFalha_ stays empty here, so chequeNaoImpresso gives its general text alone.
    if (campos.isEmpty())
        return false;
    const QStringList linhas = linhasDoCheque(campos, Imprime1.Cheque, cidade, ChequeAvulso, verso);
    tipoDaImpressora();
    // The lines already carry their vertical position as blanks; a header or an automatic page
    // break between them would shift the text on the form.
    Imprime1.CustomNewPage = true;
    Imprime1.ImprimeCabecalho = false;
    Imprime1.Linhas = ui::TImprime::SemLimiteDeLinhas;
    try {
        Imprime1.IniciarImpressao();
        for (const QString& l : linhas)
            Imprime1.ImprimirLinha(l);
        Imprime1.FinalizarImpressao();
    } catch (const ui::ImpressaoError& e) {
        // Only printing errors become a false result with a reason; other exceptions reach the
        // caller.
        motivoDaFalha_ = e.message();
        return false;
    }
    return true;
}

bool TfrmGeradorRelatorios::executarChequesDoResultado(const QString& cidade)
{
    if (!resultado_ || !iniciado_)
        return false;
    tipoDaImpressora();
    const QList<Campo> campos = camposDoLayout(Imprime1.Cheque.LayOut);
    ui::TCheque& cheque = Imprime1.Cheque;
    // An item missing from the layout leaves the position the cheque already had.
    for (const Campo& c : campos) {
        const ui::TConfigLinha pos{c.linha, c.coluna, c.tamanho};
        const QString t = nomeDoItem(c.titulo);
        if (t == QLatin1String("VALOR"))
            cheque.PosValor = pos;
        else if (t == QLatin1String("EXTENSO1"))
            cheque.PosExtenso1 = pos;
        else if (t == QLatin1String("EXTENSO2"))
            cheque.PosExtenso2 = pos;
        else if (t == QLatin1String("FAVORECIDO"))
            cheque.PosFavorecido = pos;
        else if (t == QLatin1String("DATA"))
            cheque.PosData = pos;
    }
    // The columns that carry the value, the payee and the date.
    int colValor = -1, colFavorecido = -1, colData = -1;
    for (const ItemDoRelatorio& it : definicao_.itens) {
        if (it.linha == 0)
            continue;
        const QString t = it.titulo.trimmed().toUpper();
        if (t == QLatin1String("VALOR"))
            colValor = resultado_->indexOf(it.campo);
        else if (t == QLatin1String("FAVORECIDO"))
            colFavorecido = resultado_->indexOf(it.campo);
        else if (t == QLatin1String("DATA"))
            colData = resultado_->indexOf(it.campo);
    }
    try {
        while (resultado_->next()) {
            // Without a matching column the cheque keeps the value it had before, the same for
            // every row; payee and date work alike.
            if (colValor >= 0)
                cheque.Valor = valorDoCampo(resultado_->value(colValor));
            if (colFavorecido >= 0)
                cheque.Favorecido = textoDoValor(resultado_->value(colFavorecido));
            if (colData >= 0) {
                const QVariant d = resultado_->value(colData);
                cheque.Data =
                    d.typeId() == QMetaType::QDate ? QDateTime(d.toDate(), QTime(0, 0)) : d.toDateTime();
            }
            for (const QString& l : linhasDoChequeDoResultado(cheque, cidade, LinhasDetalhe))
                Imprime1.ImprimirLinha(l);
        }
    } catch (...) {
        Imprime1.FinalizarImpressao();
        iniciado_ = false;
        throw;
    }
    Imprime1.FinalizarImpressao();
    iniciado_ = false;
    return true;
}

bool TfrmGeradorRelatorios::Executar(const QString& Cidade, const QString& ImprimirVerso)
{
    // Cleared first so that the reason of an earlier failure is not shown for this run.
    motivoDaFalha_.clear();
    if (!Imprime1.Cheque.Cheque)
        return executarRelatorio();
    if (!Imprime1.Cheque.PegadoBanco)
        return executarCheque(Cidade, ImprimirVerso.trimmed().toUpper() == QLatin1String("S"));
    return executarChequesDoResultado(Cidade);
}

// The second argument has no effect; the call goes on to the two-argument form.
bool TfrmGeradorRelatorios::Executar(const QString& Cidade, const QString& /*Opcao*/,
                                     const QString& ImprimirVerso)
{
    return Executar(Cidade, ImprimirVerso);
}

QString TfrmGeradorRelatorios::chequeNaoImpresso() const
{
    const QString texto = QStringLiteral("O cheque não foi impresso; nada foi gravado.");
    return motivoDaFalha_.isEmpty() ? texto : texto + QLatin1Char('\r') + motivoDaFalha_;
}

}  // namespace kv::reportgen
