#include "accounting/MovimentacaoBancaria.h"

#include "accounting/BaixaLote.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

#include <QHash>

#include <optional>
#include <stdexcept>

namespace kv::accounting {

namespace {

class MovimentosBancarios {
public:
    explicit MovimentosBancarios(IntegracaoContabil& run) : run_(run) {}
    void executar();

private:
    // A finding of a movement; the worksheet leaves blank accounts unsaid.
    void registrar(const QSqlRecord& m, const QString& mensagem, bool erro);
    void transferencia(const QSqlRecord& credito);
    void avulso(const QSqlRecord& m);
    void gravar(const QSqlRecord& m, const QString& debito, const QString& credito, const QString& identificador);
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

    IntegracaoContabil& run_;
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
            debitos_->insert(TextoColuna(debitos[i], "MB_TRANSF"), i);
    }
    const auto at = debitos_->constFind(transferencia);
    return at == debitos_->constEnd() ? nullptr : &debitos[*at];
}

void MovimentosBancarios::registrar(const QSqlRecord& m, const QString& mensagem, bool erro)
{
    const QString chave =
        DataBarras(m.value("MB_DATAEFETIVA").toDate()) + "-" + TextoColuna(m, "CT_CODIGO");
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
        m_ += QString::fromUtf8(", esperado Grau \"") + esperado + QString::fromUtf8("\" encontrado grau \"") + s.grau + "\"";
    registrar(m, m_, true);
    return false;
}

bool MovimentosBancarios::jaIntegrado(const QSqlRecord& m, const QString& identificador, const char* texto)
{
    if (!online())
        return false;
    // The identifier as the entries keep it, cut to its ten characters.
    if (!JaIntegrado(run_, m.value("MB_DATAEFETIVA").toDate(), identificador.left(10),
                     [&](const QString& erro) { registrar(m, erro, true); }))
        return false;
    registrar(m, QString::fromUtf8(texto), true);
    return true;
}

void MovimentosBancarios::gravar(const QSqlRecord& m, const QString& debito, const QString& credito,
                                 const QString& identificador)
{
    const QDate data = m.value("MB_DATAEFETIVA").toDate();
    const QString historico = TextoColuna(m, "MB_HISTORICO");
    const Decimal valor = ValorColuna(m, "MB_VALOR");
    if (online()) {
        // One single entry, with its balances, or nothing of it.
        LinhaPostagem l;
        l.debito = debito;
        l.credito = credito;
        l.valor = l.valorDebito = l.valorCredito = valor;
        l.historico = {historico};
        l.identificador = identificador;
        try {
            const QString erro = run_.Postagem->abrirPeriodo(data);
            if (!erro.isEmpty())
                throw std::runtime_error(erro.toStdString());
            run_.Postagem->postarLote(data, {l}, false);
        } catch (const std::exception& e) {
            registrar(m, QString::fromUtf8("Lançamento não efetuado: ") + QString::fromUtf8(e.what()), true);
        }
        return;
    }
    const QString documento =
        run_.ModoSaida == TextoLayout2 || planilha() ? TextoColuna(m, "MB_REGISTRO") : QString();
    if (planilha()) {
        run_.RegistrarPlanilha(PlanilhaContabilDetalhe(data.day(), data.month(), debito, credito, documento,
                                                       QStringLiteral("BC"), historico, historico, valor));
        return;
    }
    RegistroTexto r;
    r.dia = data.day();
    r.mes = data.month();
    r.lote = CodigoBancoRegistro(m);
    r.documento = documento;
    r.contaDebito = debito;
    r.historicoDebito1 = historico;
    r.contaCredito = credito;
    r.historicoCredito1 = historico;
    r.valor = valor;
    QString recusa;
    if (const auto registro = GravarRegistroTexto(run_.ModoSaida, r, &recusa))
        run_.RegistrarTexto(*registro);
    else
        registrar(m, recusa, true);
}

void MovimentosBancarios::transferencia(const QSqlRecord& c)
{
    const QString identificador = "T" + TextoColuna(c, "MB_TRANSF");
    if (jaIntegrado(c, identificador, "Transferência já integrada"))
        return;
    const QString credito = TextoColuna(c, run_.colunas.banco);
    if (credito.isEmpty()) {
        if (!planilha())
            registrar(c, QString::fromUtf8("Conta Contábil da conta corrente de Crédito em branco"), true);
        return;
    }
    if (!conferir(c, credito, QString::fromUtf8("Conta Contábil da conta corrente de Crédito")))
        return;
    registrar(c, QString::fromUtf8("Lançamento OK"), false);
    const QSqlRecord* d = debitoDa(TextoColuna(c, "MB_TRANSF"));
    if (!d) {
        registrar(c, QString::fromUtf8("Transferência sem movimento de débito no período."), true);
        return;
    }
    const QString debito = TextoColuna(*d, run_.colunas.banco);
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
    const QString identificador = "A" + TextoColuna(m, "MB_REGISTRO");
    if (jaIntegrado(m, identificador, QString::fromUtf8("Movimentação já integrada").toUtf8().constData()))
        return;
    const QString banco = TextoColuna(m, run_.colunas.banco);
    if (banco.isEmpty()) {
        if (!planilha())
            registrar(m, QString::fromUtf8("Conta Contábil da conta corrente em branco"), true);
        return;
    }
    if (!conferir(m, banco, QString::fromUtf8("Conta Contábil da conta corrente")))
        return;
    const bool entrada = TextoColuna(m, "MB_TIPO") == QLatin1String("D");
    // On-Line a revenue is read from its credit account.
    const QString codigo = TextoColuna(
        m, entrada ? (online() ? run_.colunas.creditoReceita : run_.colunas.debitoReceita) : run_.colunas.debitoDespesa);
    if (codigo.isEmpty()) {
        if (!planilha())
            registrar(m,
                      entrada ? QString::fromUtf8("Conta Contábil da receita em branco")
                              : QString::fromUtf8("Conta Contábil da despesa em branco"),
                      true);
        return;
    }
    if (!conferir(m, codigo, entrada ? QString::fromUtf8("Conta Contábil da receita")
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
