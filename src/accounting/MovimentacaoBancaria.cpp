#include "accounting/MovimentacaoBancaria.h"

#include "accounting/BaixaLote.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

#include <QHash>

#include <array>
#include <functional>

#include <optional>
#include <stdexcept>

namespace kv::accounting {

namespace {

// Where the reader's columns stand in a movement row, found once in the
// first row of a source: the rows of one source come from one statement.
// A record's value by name compares every column name before it, ignoring
// case, and even by place it copies the column's description: a row's
// values are read from the values the source keeps beside it.
struct ColunasDoMovimento {
    enum Coluna {
        kRegistro,
        kTipo,
        kData,
        kValor,
        kHistorico,
        kTransf,
        kCodigoConta,
        kBanco,
        kDespesa,
        kReceita,
        kTotal
    };
    bool achadas = false;
    int colunas = -1;
    std::array<int, kTotal> posicao{};
};

class MovimentosBancarios {
public:
    explicit MovimentosBancarios(IntegracaoContabil& run)
        : run_(run), fontes_{{{&run.MovimentacaoTransfC, {}},
                              {&run.MovimentacaoTransfD, {}},
                              {&run.MovimentacaoAvulsos, {}}}}
    {
    }
    void executar();

private:
    // A finding of a movement; the worksheet leaves blank accounts unsaid.
    void registrar(const QSqlRecord& m, const QString& mensagem, bool erro);
    void transferencia(const QSqlRecord& credito);
    void avulso(const QSqlRecord& m);
    void gravar(const QSqlRecord& m, const QString& debito, const QString& credito,
                const QString& identificador);
    bool online() const { return run_.ModoSaida == OnLine; }
    // On-Line: the account in the chart with the postable grade; a finding
    // is logged on `m` as `texto` + " inválida" (and the grades).
    bool conferir(const QSqlRecord& m, const QString& conta, const QString& texto);
    // On-Line: the movement already among the entries of its month, logged.
    bool jaIntegrado(const QSqlRecord& m, const QString& identificador, const char* texto);
    bool planilha() const { return run_.ModoSaida == PlanilhaContabil; }
    // The transfer's debit movement: the first of the period's with its
    // number, or null.
    const QSqlRecord* debitoDa(const QString& transferencia);
    // A column of the movement: its value, or its trimmed text (a column the
    // row lacks reads empty, as TextoColuna reads it).
    QVariant valor(const QSqlRecord& m, ColunasDoMovimento::Coluna c);
    QString texto(const QSqlRecord& m, ColunasDoMovimento::Coluna c)
    {
        return valor(m, c).toString().trimmed();
    }
    QDate data(const QSqlRecord& m) { return valor(m, ColunasDoMovimento::kData).toDate(); }

    void acharColunas(ColunasDoMovimento& p, const QSqlRecord& m) const;

    IntegracaoContabil& run_;
    // Each source the reader walks, with its columns' places.
    std::array<std::pair<const FonteIntegracao*, ColunasDoMovimento>, 3> fontes_;
    // The debit movements by transfer number, filled at the first search:
    // a search of the whole list for every credit movement grew with the
    // square of the period's transfers.
    std::optional<QHash<QString, qsizetype>> debitos_;
};

const QSqlRecord* MovimentosBancarios::debitoDa(const QString& transferencia)
{
    const QList<QSqlRecord>& debitos = run_.MovimentacaoTransfD.linhas;
    if (!debitos_) {
        debitos_.emplace();
        debitos_->reserve(debitos.size());
        // Walked from the end, so that the first movement of a number is the
        // one kept, as a search from the start finds it.
        for (qsizetype i = debitos.size() - 1; i >= 0; --i)
            debitos_->insert(texto(debitos[i], ColunasDoMovimento::kTransf), i);
    }
    const auto at = debitos_->constFind(transferencia);
    return at == debitos_->constEnd() ? nullptr : &debitos[*at];
}

void MovimentosBancarios::acharColunas(ColunasDoMovimento& p, const QSqlRecord& m) const
{
    // The run's type of integration names the account columns.
    const ColunasConta& contas = run_.colunas;
    // Which revenue account a movement in books: On-Line its credit one.
    const QString& receita = online() ? contas.creditoReceita : contas.debitoReceita;
    const std::array<QString, ColunasDoMovimento::kTotal> nomes = {QStringLiteral("MB_REGISTRO"),
                                                                   QStringLiteral("MB_TIPO"),
                                                                   QStringLiteral("MB_DATAEFETIVA"),
                                                                   QStringLiteral("MB_VALOR"),
                                                                   QStringLiteral("MB_HISTORICO"),
                                                                   QStringLiteral("MB_TRANSF"),
                                                                   QStringLiteral("CT_CODIGO"),
                                                                   contas.banco,
                                                                   contas.debitoDespesa,
                                                                   receita};
    for (std::size_t i = 0; i < nomes.size(); ++i)
        p.posicao[i] = m.indexOf(nomes[i]);
    p.colunas = int(m.count());
    p.achadas = true;
}

QVariant MovimentosBancarios::valor(const QSqlRecord& m, ColunasDoMovimento::Coluna c)
{
    const std::less<const QSqlRecord*> antes;
    for (auto& [fonte, colunas] : fontes_) {
        const QList<QSqlRecord>& linhas = fonte->linhas;
        const QSqlRecord* primeira = linhas.constData();
        if (linhas.isEmpty() || antes(&m, primeira) || !antes(&m, primeira + linhas.size()))
            continue;
        if (!colunas.achadas)
            acharColunas(colunas, linhas.first());
        if (colunas.colunas != m.count())
            break;
        const int i = colunas.posicao[std::size_t(c)];
        if (i < 0)
            return {};
        const qsizetype linha = &m - primeira;
        if (fonte->valores.size() == linhas.size() && i < fonte->valores[linha].size())
            return fonte->valores[linha][i];
        return m.value(i);
    }
    // A row of no source, or of another layout than its source's first.
    ColunasDoMovimento proprias;
    acharColunas(proprias, m);
    const int i = proprias.posicao[std::size_t(c)];
    return i >= 0 ? m.value(i) : QVariant();
}

void MovimentosBancarios::registrar(const QSqlRecord& m, const QString& mensagem, bool erro)
{
    const QString chave = DataBarras(data(m)) + "-" + texto(m, ColunasDoMovimento::kCodigoConta);
    const QString linha = LinhaLog(QStringLiteral("M.B"), QStringLiteral("----"), chave, mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

bool MovimentosBancarios::conferir(const QSqlRecord& m, const QString& conta, const QString& texto)
{
    if (!online())
        return true;
    const SituacaoConta s = run_.Postagem->conta(conta);
    const QString esperado = run_.Postagem->grauAnalitico();
    if (s.existe && s.grau == esperado)
        return true;
    QString m_ = texto + QString::fromUtf8(" inválida");
    if (s.existe)
        m_ += QString::fromUtf8(", esperado Grau \"") + esperado +
              QString::fromUtf8("\" encontrado grau \"") + s.grau + "\"";
    registrar(m, m_, true);
    return false;
}

bool MovimentosBancarios::jaIntegrado(const QSqlRecord& m, const QString& identificador, const char* texto)
{
    if (!online())
        return false;
    // The identifier as the entries keep it, cut to its ten characters.
    if (!JaIntegrado(run_, data(m), identificador.left(10),
                     [&](const QString& erro) { registrar(m, erro, true); }))
        return false;
    registrar(m, QString::fromUtf8(texto), true);
    return true;
}

void MovimentosBancarios::gravar(const QSqlRecord& m, const QString& debito, const QString& credito,
                                 const QString& identificador)
{
    const QDate dia = data(m);
    const QString historico = texto(m, ColunasDoMovimento::kHistorico);
    const Decimal quantia = ValorDe(valor(m, ColunasDoMovimento::kValor));
    if (online()) {
        // One single entry, with its balances, or nothing of it.
        LinhaPostagem l;
        l.debito = debito;
        l.credito = credito;
        l.valor = l.valorDebito = l.valorCredito = quantia;
        l.historico = {historico};
        l.identificador = identificador;
        try {
            const QString erro = run_.Postagem->abrirPeriodo(dia);
            if (!erro.isEmpty())
                throw std::runtime_error(erro.toStdString());
            run_.Postagem->postarLote(dia, {l}, false);
        } catch (const std::exception& e) {
            registrar(m, QString::fromUtf8("Lançamento não efetuado: ") + QString::fromUtf8(e.what()), true);
        }
        return;
    }
    const QString documento =
        run_.ModoSaida == TextoLayout2 || planilha() ? texto(m, ColunasDoMovimento::kRegistro) : QString();
    if (planilha()) {
        run_.RegistrarPlanilha(PlanilhaContabilDetalhe(dia.day(), dia.month(), debito, credito, documento,
                                                       QStringLiteral("BC"), historico, historico, quantia));
        return;
    }
    RegistroTexto r;
    r.dia = dia.day();
    r.mes = dia.month();
    r.lote = CodigoBancoRegistro(m);
    r.documento = documento;
    r.contaDebito = debito;
    r.historicoDebito1 = historico;
    r.contaCredito = credito;
    r.historicoCredito1 = historico;
    r.valor = quantia;
    QString recusa;
    if (const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa))
        run_.RegistrarTexto(*registro);
    else
        registrar(m, recusa, true);
}

void MovimentosBancarios::transferencia(const QSqlRecord& c)
{
    const QString identificador = "T" + texto(c, ColunasDoMovimento::kTransf);
    if (jaIntegrado(c, identificador, "Transferência já integrada"))
        return;
    const QString credito = texto(c, ColunasDoMovimento::kBanco);
    if (credito.isEmpty()) {
        if (!planilha())
            registrar(c, QString::fromUtf8("Conta Contábil da conta corrente de Crédito em branco"), true);
        return;
    }
    if (!conferir(c, credito, QString::fromUtf8("Conta Contábil da conta corrente de Crédito")))
        return;
    registrar(c, QString::fromUtf8("Lançamento OK"), false);
    const QSqlRecord* d = debitoDa(texto(c, ColunasDoMovimento::kTransf));
    if (!d) {
        registrar(c, QString::fromUtf8("Transferência sem movimento de débito no período."), true);
        return;
    }
    const QString debito = texto(*d, ColunasDoMovimento::kBanco);
    if (debito.isEmpty()) {
        if (!planilha())
            registrar(*d, QString::fromUtf8("Conta Contábil da conta corrente de Débito em branco"), true);
        return;
    }
    if (!conferir(*d, debito, QString::fromUtf8("Conta Contábil da conta corrente de Débito")))
        return;
    registrar(*d, QString::fromUtf8("Lançamento OK"), false);
    gravar(c, debito, credito, identificador);
}

void MovimentosBancarios::avulso(const QSqlRecord& m)
{
    const QString identificador = "A" + texto(m, ColunasDoMovimento::kRegistro);
    if (jaIntegrado(m, identificador, QString::fromUtf8("Movimentação já integrada").toUtf8().constData()))
        return;
    const QString banco = texto(m, ColunasDoMovimento::kBanco);
    if (banco.isEmpty()) {
        if (!planilha())
            registrar(m, QString::fromUtf8("Conta Contábil da conta corrente em branco"), true);
        return;
    }
    if (!conferir(m, banco, QString::fromUtf8("Conta Contábil da conta corrente")))
        return;
    const bool entrada = texto(m, ColunasDoMovimento::kTipo) == QLatin1String("D");
    // On-Line a revenue is read from its credit account.
    const QString codigo = texto(m, entrada ? ColunasDoMovimento::kReceita : ColunasDoMovimento::kDespesa);
    if (codigo.isEmpty()) {
        if (!planilha())
            registrar(m,
                      entrada ? QString::fromUtf8("Conta Contábil da receita em branco")
                              : QString::fromUtf8("Conta Contábil da despesa em branco"),
                      true);
        return;
    }
    if (!conferir(m, codigo,
                  entrada ? QString::fromUtf8("Conta Contábil da receita")
                          : QString::fromUtf8("Conta Contábil da despesa")))
        return;
    registrar(m, QString::fromUtf8("Lançamento OK"), false);
    // Money in debits the bank; money out credits it.
    if (entrada)
        gravar(m, banco, codigo, identificador);
    else
        gravar(m, codigo, banco, identificador);
}

void MovimentosBancarios::executar()
{
    ProgressoIntegracao& progresso = run_.progresso();
    progresso.inicioItem(QString::fromUtf8("Movimentação Bancária Transferencias"),
                         int(run_.MovimentacaoTransfC.linhas.size()));
    for (const QSqlRecord& c : run_.MovimentacaoTransfC.linhas) {
        transferencia(c);
        progresso.avanco();
    }
    progresso.inicioItem(QString::fromUtf8("Movimentação Bancária Avulsos"),
                         int(run_.MovimentacaoAvulsos.linhas.size()));
    for (const QSqlRecord& m : run_.MovimentacaoAvulsos.linhas) {
        avulso(m);
        progresso.avanco();
    }
}

}  // namespace

void IntegrarMovimentacaoBancaria(IntegracaoContabil& run)
{
    MovimentosBancarios(run).executar();
}

}  // namespace kv::accounting
