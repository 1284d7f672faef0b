#include "accounting/BaixasPagar.h"

#include "accounting/BaixaLote.h"
#include "accounting/BaixasCanceladas.h"
#include "accounting/HistoryTemplates.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"
#include "common/Formatting.h"
#include "db/Connection.h"
#include "db/Statement.h"

#include <QSqlQuery>

#include <algorithm>
#include <array>

namespace kv::accounting {

namespace {

const std::array<const char*, 3> kNomesCodigo = {"Juros", "Multa", "Desconto"};

class BaixaDespesas {
public:
    BaixaDespesas(IntegracaoContabil& run, bool provisao)
        : run_(run), provisao_(provisao), titulos_(provisao ? run.ProvisaoPagar.linhas : run.BaixasPagar.linhas),
          lote_(run)
    {
    }
    void executar();

private:
    void registrar(const QSqlRecord& t, const QString& mensagem, bool erro);
    bool verificar(const QSqlRecord& t);
    void postarGrupo(qsizetype inicio, qsizetype fim);
    void linhasDoTitulo(const QSqlRecord& t);
    // Closes the run: its lines with the bank row for `total` (none when
    // `semBanco`), checked and written, or listed on the worksheet.
    void fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data, const Decimal& total,
                    bool mudanca, bool semBanco = false);
    void fecharOuDescartar(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                           const Decimal& total, bool mudanca);
    QStringList historico(const QSqlRecord& t, bool debito, const std::optional<QSqlRecord>& item) const;
    // On-Line: the account's finding against the chart and grade, logged.
    bool contaOnLine(const QSqlRecord& t, const QString& conta, const QString& invalida, const QString& grau);
    void acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                     const std::optional<QSqlRecord>& item, bool historicoDebito, const QString& centro = {});
    QList<QSqlRecord> itens(const QSqlRecord& t) const;
    QList<QSqlRecord> itensConfigurados(const QSqlRecord& t) const;
    // The title's interest, fine and discount lines and what each carries.
    std::array<std::optional<LinhaConfigurada>, 3> especiais(const QSqlRecord& t,
                                                             std::array<Decimal, 3>& valores) const;
    // What the settlement added beyond those lines; none for a provision.
    AcrescimosBaixa acrescimos(const QSqlRecord& t, const std::array<Decimal, 3>& valores) const;
    int codigo(int i) const
    {
        const ConfiguracaoIntegracao& c = run_.configuracao;
        return i == 0 ? c.jurosDespesa : i == 1 ? c.multaDespesa : c.descontoDespesa;
    }
    bool configurado(int ds) const
    {
        return ds > 0 && (ds == codigo(0) || ds == codigo(1) || ds == codigo(2));
    }
    QString contaBanco(const QSqlRecord& t) const { return TextoColuna(t, run_.colunas.banco); }

    // A provision books the title at its issue date.
    QString colunaData() const { return provisao_ ? QStringLiteral("TI_DTAEMISSAO") : QStringLiteral("TI_DTABAIXA"); }
    bool planilha() const { return run_.ModoSaida == PlanilhaContabil; }

    IntegracaoContabil& run_;
    bool provisao_;
    const QList<QSqlRecord>& titulos_;
    LoteTexto lote_;
    mutable ConsultasDoTitulo consultas_;
    QString numero_;
};

void BaixaDespesas::registrar(const QSqlRecord& t, const QString& mensagem, bool erro)
{
    // The worksheet of provisions lists its titles without their findings.
    if (erro && planilha())
        return;
    const QString linha = LinhaLog(QStringLiteral("D"), TextoColuna(t, "CECODEMP"), TextoColuna(t, "TI_REGISTRO"), mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

QList<QSqlRecord> BaixaDespesas::itens(const QSqlRecord& t) const
{
    // A provision leaves out the cash-basis codes, booked when paid.
    return consultas_.obter('I', titulos_, t,
                            QStringLiteral("select i.*, d.* from FORTITITENS i ") + kDespesaDoItem +
                                (provisao_
                                     ? QStringLiteral("and (coalesce(d.DS_REGIMECAIXA, 'N') <> 'S') "
                                                      "where i.TI_REGISTRO = :Titulo order by i.IT_REGISTRO")
                                     : QStringLiteral("where i.TI_REGISTRO = :Titulo and "
                                                      "d.DS_LIBERACONTABILIDADE = 'S' order by i.IT_REGISTRO")));
}

QList<QSqlRecord> BaixaDespesas::itensConfigurados(const QSqlRecord& t) const
{
    // The code through an expression (see kDespesaDoItem): the lines are
    // found by their title, not among every line of the three codes.
    return consultas_.obter('C', titulos_, t,
                            QStringLiteral("select i.DS_REGISTRO, i.IT_VLRTOTAL, i.IT_DESCRICAO, t.TI_VLRTITULO, "
                                           "t.TI_REGISTRO from FORTITITENS i "
                                           "inner join FORTITULOS t on (t.TI_REGISTRO = i.TI_REGISTRO) "
                                           "where i.TI_REGISTRO = :Titulo and "
                                           "i.DS_REGISTRO + 0 in (:Juros, :Multa, :Desconto) order by i.IT_REGISTRO"),
                            {{"Juros", codigo(0)}, {"Multa", codigo(1)}, {"Desconto", codigo(2)}});
}

std::array<std::optional<LinhaConfigurada>, 3> BaixaDespesas::especiais(const QSqlRecord& t,
                                                                         std::array<Decimal, 3>& valores) const
{
    // An expense released by the title's net value carries the whole
    // TI_VLRTITULO in place of the line's own amount.
    auto linhas = LinhasConfiguradas(itensConfigurados(t), QStringLiteral("DS_REGISTRO"),
                                     {codigo(0), codigo(1), codigo(2)}, run_.Despesas);
    for (std::size_t i = 0; i < 3; ++i)
        valores[i] = !linhas[i] ? Decimal()
                     : TextoColuna(linhas[i]->codigo, "DS_LIB_PELOVLRLIQUIDO") == QLatin1String("S")
                         ? ValorColuna(t, "TI_VLRTITULO")
                         : ValorColuna(linhas[i]->linha, "IT_VLRTOTAL");
    return linhas;
}

AcrescimosBaixa BaixaDespesas::acrescimos(const QSqlRecord& t, const std::array<Decimal, 3>& valores) const
{
    if (provisao_) {
        AcrescimosBaixa a;
        a.pago = ValorColuna(t, "TI_VLRTITULO");
        return a;
    }
    return AcrescimosDaBaixa(t, valores);
}

bool BaixaDespesas::verificar(const QSqlRecord& t)
{
    bool ok = true;
    const QString banco = contaBanco(t);
    if (banco.isEmpty()) {
        registrar(t, QString::fromUtf8("Conta Contábil da Conta Corrente em branco."), true);
        ok = false;
    } else if (!contaOnLine(t, banco, QString::fromUtf8("Conta Contábil da Conta Corrente inválida."),
                            QString::fromUtf8("Conta Contábil da Conta Corrente com grau inválido."))) {
        ok = false;
    }
    const QString fornecedor = TextoColuna(t, run_.colunas.fornecedor);
    if (!fornecedor.isEmpty()) {
        if (!contaOnLine(t, fornecedor, QString::fromUtf8("Conta Contábil do fornecedor inválida."),
                         QString::fromUtf8("Conta Contábil do fornecedor com grau inválido.")))
            ok = false;
    } else if (!planilha()) {
        // The worksheet of provisions checks no item: a supplier without
        // account passes there.
        bool itemEmBranco = false;
        for (const QSqlRecord& item : itens(t)) {
            const bool positivo = ValorColuna(item, "IT_VLRTOTAL").sign() >= 0;
            const QString conta =
                TextoColuna(item, positivo ? run_.colunas.debitoDespesa : run_.colunas.creditoDespesa);
            const QString codigoItem = CodigoItem(item, "DS_COD1", "DS_COD2");
            if (conta.isEmpty()) {
                registrar(t, QString::fromUtf8("Conta Contábil do Item ") + codigoItem + " em branco.", true);
                itemEmBranco = true;
            } else if (!contaOnLine(t, conta, QString::fromUtf8("Conta Contábil do Item ") + codigoItem + QString::fromUtf8(" inválida."),
                                    QString::fromUtf8("Conta Contábil do item ") + codigoItem +
                                        QString::fromUtf8(" com grau inválido."))) {
                ok = false;
            }
            // On-Line an item's split rows must name accounting cost centres.
            if (PostagemOnLine(run_) && !configurado(item.value("DS_REGISTRO").toInt()))
                for (const QSqlRecord& r : RateiosDoItem(TextoColuna(t, "CECODEMP"), t.value("TI_REGISTRO"),
                                                         item.value("IT_REGISTRO"))) {
                    const QString centro = CentroDoRateio(r);
                    if (centro.isEmpty() || !run_.Postagem->centroCadastrado(centro)) {
                        registrar(t, QString::fromUtf8("Centro de custo ") + centro + QString::fromUtf8(" não cadastrado."),
                                  true);
                        ok = false;
                    }
                }
        }
        if (itemEmBranco) {
            registrar(t, QString::fromUtf8("Conta Contábil do Fornecedor em branco."), true);
            ok = false;
        }
    }
    const QList<QSqlRecord> configurados = itensConfigurados(t);
    std::array<Decimal, 3> dasLinhas;
    especiais(t, dasLinhas);
    const AcrescimosBaixa extra = acrescimos(t, dasLinhas);
    if (!extra.confere) {
        registrar(t, MensagemBaixaNaoConfere(extra, ValorColuna(t, "TI_VLRTITULO")), true);
        ok = false;
    }
    for (int i = 0; i < 3; ++i) {
        const int ds = codigo(i);
        // What the settlement paid beyond the lines needs its code's account
        // as much as a line of the code does.
        const bool tem = (ds > 0 && std::any_of(configurados.begin(), configurados.end(), [ds](const QSqlRecord& r) {
                             return r.value("DS_REGISTRO").toInt() == ds;
                         })) || !extra.valores[std::size_t(i)].isZero();
        // The worksheet takes an interest, fine or discount line as it is.
        if (!tem || planilha())
            continue;
        const QString nome = QString::fromLatin1(kNomesCodigo[std::size_t(i)]);
        const auto despesa = run_.Despesas.localizar(ds);
        if (!despesa) {
            registrar(t, QString::fromUtf8("Receita de ") + nome + QString::fromUtf8(" não encontrada no arquivo de receitas."),
                      true);
            ok = false;
            continue;
        }
        const QString conta = TextoColuna(*despesa, i == 2 ? run_.colunas.creditoDespesa : run_.colunas.debitoDespesa);
        if (conta.isEmpty()) {
            registrar(t,
                      provisao_ && i == 2 ? QString::fromUtf8("Conta Contábil da Receita de Desconto inválida.")
                                          : QString::fromUtf8("Conta Contábil da Receita de ") + nome + " em branco.",
                      true);
            ok = false;
        } else if (const auto achado = ContaCodigoOnLine(run_, conta, nome)) {
            registrar(t, *achado, true);
            ok = false;
        }
    }
    // On-Line, a title already among the entries of its month is not posted
    // again.
    return ok && ConcluirVerificacao(run_, t.value(colunaData()).toDate(), "D" + TextoColuna(t, "TI_REGISTRO"),
                                     [&](const QString& m, bool erro) { registrar(t, m, erro); });
}

QStringList BaixaDespesas::historico(const QSqlRecord& t, bool debito, const std::optional<QSqlRecord>& item) const
{
    DadosHistorico d;
    d.lado = LadoHistorico::Pagar;
    d.emissao = t.value("TI_DTAEMISSAO").toDate();
    d.vencimento = t.value("TI_DTAVENCIMENTO").toDate();
    d.baixa = t.value("TI_DTABAIXA").toDate();
    d.duplicata = TextoColuna(t, "TI_DUPLICATA");
    d.valorBaixado = ValorColuna(t, "TI_VLRBAIXADO");
    d.registro = TextoColuna(t, "TI_REGISTRO");
    d.cheque = TextoColuna(t, "TI_CHEQUE");
    for (int i = 0; i < 4; ++i)
        d.observacoes[std::size_t(i)] = TextoColuna(t, QStringLiteral("TI_OBSERVACAO%1").arg(i + 1));
    d.portador = TextoColuna(t, "TI_PORTADOR");
    if (item) {
        d.descricaoItem = TextoColuna(*item, "IT_DESCRICAO");
        if (const auto despesa = run_.Despesas.localizar(item->value("DS_REGISTRO").toInt()))
            d.historicoContabil = TextoColuna(*despesa, "DS_DESC2");
    }
    QStringList linhas;
    for (int n = 1; n <= 5; ++n)
        linhas << MontarHistorico(ModeloHistorico(run_.configuracao.modelos, n, debito, !debito, LadoHistorico::Pagar), d);
    return linhas;
}

bool BaixaDespesas::contaOnLine(const QSqlRecord& t, const QString& conta, const QString& invalida,
                                const QString& grau)
{
    const std::optional<QString> achado = ContaOnLine(run_, conta, invalida, grau);
    if (achado)
        registrar(t, *achado, true);
    return !achado;
}

void BaixaDespesas::acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                                const std::optional<QSqlRecord>& item, bool historicoDebito, const QString& centro)
{
    LinhaLancamento l;
    l.centro = centro;
    l.debito = debito;
    l.conta = conta;
    l.valor = valor;
    l.historicos = historico(t, historicoDebito, item);
    l.historico = TextoHistorico(run_.ModoSaida, l.historicos);
    l.identificador = "D" + TextoColuna(t, "TI_REGISTRO");
    l.documento = run_.ModoSaida == TextoLayout2 || planilha() ? TextoColuna(t, "TI_REGISTRO") : QString();
    l.data = t.value(colunaData()).toDate();
    lote_.acrescentar(l);
}

void BaixaDespesas::linhasDoTitulo(const QSqlRecord& t)
{
    // A settlement integrated in another month and made again since: what
    // is left of that entry is undone in this one.
    if (!provisao_)
        for (const LinhaLancamento& l : LinhasDoEstorno(
                 EstornoAnterior(run_, t.value(colunaData()).toDate(), "D" + TextoColuna(t, "TI_REGISTRO")),
                 run_.ModoSaida, t.value(colunaData()).toDate()))
            lote_.acrescentar(l);
    const QList<QSqlRecord> lista = itens(t);
    const std::optional<QSqlRecord> primeiro = lista.isEmpty() ? std::nullopt : std::optional(lista.first());
    // The interest, fine and discount lines, each from its code's account.
    std::array<Decimal, 3> valores;
    const auto especiais = this->especiais(t, valores);
    Decimal acrescimos, descontos;
    for (std::size_t i = 0; i < 3; ++i)
        if (especiais[i])
            (i == 2 ? descontos : acrescimos) += valores[i];
    const QString fornecedor = TextoColuna(t, run_.colunas.fornecedor);
    if (!fornecedor.isEmpty()) {
        // The supplier takes what the title's value leaves once those lines
        // are set against it, so the entry balances; when they carry more
        // than the title (a net-value release) the rest is the supplier's
        // credit.
        const Decimal proprio = ValorProprioTitulo(t, acrescimos, descontos);
        acrescentar(t, proprio.sign() >= 0, fornecedor, proprio.abs(), primeiro, true);
    } else {
        for (const QSqlRecord& item : lista) {
            if (configurado(item.value("DS_REGISTRO").toInt()))
                continue;
            const Decimal v = ValorColuna(item, "IT_VLRTOTAL");
            const bool debito = v.sign() >= 0;
            const QString conta = TextoColuna(item, debito ? run_.colunas.debitoDespesa : run_.colunas.creditoDespesa);
            const QList<QSqlRecord> rateio =
                PostagemOnLine(run_) ? RateiosDoItem(TextoColuna(t, "CECODEMP"), t.value("TI_REGISTRO"),
                                                     item.value("IT_REGISTRO"))
                                     : QList<QSqlRecord>();
            if (rateio.isEmpty()) {
                acrescentar(t, debito, conta, v.abs(), item, true);
                continue;
            }
            // On-Line a split item is a row per split row, on its cost
            // centre when the account carries them.
            for (const QSqlRecord& r : rateio)
                acrescentar(t, debito, conta, ValorColuna(r, "RCC_VALOR").abs(), item, true,
                            run_.Postagem->usaCentroCusto(conta) ? CentroDoRateio(r) : QString());
        }
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (especiais[i]) {
            const bool desconto = i == 2;
            acrescentar(t, !desconto,
                        TextoColuna(especiais[i]->codigo,
                                    desconto ? run_.colunas.creditoDespesa : run_.colunas.debitoDespesa),
                        valores[i], especiais[i]->linha, !desconto);
        }
    // What the settlement paid beyond the title (interest, fine) or was let
    // off (discount), on the configured codes' accounts: the bank row takes
    // the amount paid, so the entry balances with the bank's movement.
    const AcrescimosBaixa extra = this->acrescimos(t, valores);
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal v = extra.valores[i];
        const auto despesa = run_.Despesas.localizar(codigo(int(i)));
        if (v.isZero() || !despesa)
            continue;
        const bool desconto = i == 2;
        // A part below what the lines carried goes to the other side.
        const bool debito = desconto ? v.sign() < 0 : v.sign() > 0;
        acrescentar(t, debito,
                    TextoColuna(*despesa, desconto ? run_.colunas.creditoDespesa : run_.colunas.debitoDespesa),
                    v.abs(), std::nullopt, !desconto);
    }
}

void BaixaDespesas::fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                               const Decimal& total, bool mudanca, bool semBanco)
{
    LinhaLancamento banco;
    // A negative run moves money into the bank: its row is a debit.
    banco.debito = total.sign() < 0;
    banco.conta = contaBanco;
    banco.valor = total.abs();
    banco.historicos = historico(ultimo, false, std::nullopt);
    banco.historico = TextoHistorico(run_.ModoSaida, banco.historicos);
    banco.data = data;
    banco.outroLadoBranco = mudanca;
    if (planilha()) {
        // The worksheet prints the title lines, never the bank's.
        for (const LinhaLancamento& l : lote_.retirar())
            run_.RegistrarPlanilha(PlanilhaContabilDetalhe(
                l.data.day(), l.data.month(), l.debito ? l.conta : QStringLiteral(" "),
                l.debito ? QStringLiteral(" ") : l.conta, l.documento, QStringLiteral("PD"),
                l.debito ? l.historico : QStringLiteral(" "), l.debito ? QStringLiteral(" ") : l.historico, l.valor));
        return;
    }
    if (!semBanco)
        lote_.acrescentar(banco);
    lote_.gravar(numero_, [&](const QString& erro) { registrar(ultimo, erro, true); });
}

void BaixaDespesas::postarGrupo(qsizetype inicio, qsizetype fim)
{
    if (inicio >= fim)
        return;
    Decimal total;
    bool temTitulo = false;
    numero_.clear();
    QDate dataLote = titulos_[inicio].value(colunaData()).toDate();
    QString codigoBanco = TextoColuna(titulos_[inicio], "CT_CODIGO");
    QString banco = contaBanco(titulos_[inicio]);
    for (qsizetype j = inicio; j < fim; ++j) {
        const QSqlRecord& t = titulos_[j];
        const QDate data = t.value(colunaData()).toDate();
        if (temTitulo && TextoColuna(t, "CT_CODIGO") != codigoBanco) {
            // Another bank account closes the run, whatever its total.
            fecharOuDescartar(titulos_[j - 1], contaBanco(titulos_[j - 1]),
                              titulos_[j - 1].value(colunaData()).toDate(), total, true);
            total = Decimal();
            numero_.clear();
        } else if (temTitulo && data != dataLote) {
            fecharLote(titulos_[j - 1], banco, dataLote, total, true);
            total = Decimal();
        }
        {
            std::array<Decimal, 3> valores;
            especiais(t, valores);
            total += acrescimos(t, valores).pago;
        }
        temTitulo = true;
        if (numero_.isEmpty() || data != dataLote) {
            numero_ = CodigoBancoRegistro(t);
        }
        linhasDoTitulo(t);
        dataLote = data;
        codigoBanco = TextoColuna(t, "CT_CODIGO");
        banco = contaBanco(t);
    }
    if (temTitulo)
        fecharOuDescartar(titulos_[fim - 1], banco, dataLote, total, false);
    lote_.descartar();
}

void BaixaDespesas::fecharOuDescartar(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                                      const Decimal& total, bool mudanca)
{
    // A run of nothing writes nothing. A run whose titles add up to 0 moves
    // no money: its lines are checked and written without a bank row. Any
    // other run closes with its bank row, a negative one on the debit side.
    if (total.isZero() && lote_.vazio())
        lote_.descartar();
    else
        fecharLote(ultimo, contaBanco, data, total, mudanca, total.isZero());
}

void BaixaDespesas::executar()
{
    ProgressoIntegracao& progresso = run_.progresso();
    qsizetype inicioGrupo = 0;
    QString chequeGrupo;
    bool grupoOk = true;
    for (qsizetype i = 0; i < titulos_.size(); ++i) {
        const QSqlRecord& t = titulos_[i];
        const QString cheque = TextoColuna(t, "TI_CHEQUE");
        if (cheque != chequeGrupo) {
            if (grupoOk)
                postarGrupo(inicioGrupo, i);
            consultas_.limpar();
            inicioGrupo = i;
            chequeGrupo = cheque;
            grupoOk = true;
        }
        if (!verificar(t))
            grupoOk = false;
        progresso.avanco();
    }
    if (grupoOk && !titulos_.isEmpty())
        postarGrupo(inicioGrupo, titulos_.size());
}

}  // namespace

QString MensagemLancamentoNaoConfere(const Decimal& debito, const Decimal& credito)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    return QString::fromUtf8("Lançamento não confere: débito ") + ValorHistorico(debito, brasil) +
           QString::fromUtf8(", crédito ") + ValorHistorico(credito, brasil) + ".";
}

void IntegrarBaixaDespesas(IntegracaoContabil& run)
{
    if (run.ModoSaida < OnLine || run.ModoSaida > TextoLayout3) {
        run.RegistrarItemIndisponivel(ItemIntegracao::BaixaFornecedor);
        return;
    }
    EstornarBaixasCanceladas(run, true);
    BaixaDespesas(run, false).executar();
}

void AbrirProvisaoFornecedor(IntegracaoContabil& run)
{
    IntegracaoContabil::LerFonte(run.ProvisaoPagar, SelecaoProvisaoPagar(run.empresas, run.dataInicial, run.dataFinal,
                                                                        run.ModoSaida == PlanilhaContabil));
    if (run.ProvisaoPagar.aberta)
        run.LerDespesas();
}

void ProvFornecedor(IntegracaoContabil& run)
{
    // Provisions are never posted On-Line.
    if (run.ModoSaida == OnLine)
        return;
    BaixaDespesas(run, true).executar();
}

}  // namespace kv::accounting
