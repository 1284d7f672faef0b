#include "accounting/BaixasReceber.h"

#include "accounting/BaixaLote.h"
#include "accounting/BaixasCanceladas.h"
#include "accounting/HistoryTemplates.h"
#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

#include <algorithm>
#include <array>

namespace kv::accounting {

namespace {

const std::array<const char*, 3> kNomesReceita = {"Juros", "Multa", "Desconto"};

class BaixaReceitas {
public:
    BaixaReceitas(IntegracaoContabil& run, bool provisao)
        : run_(run), provisao_(provisao),
          titulos_(provisao ? run.ProvisaoReceber.linhas : run.BaixasReceber.linhas), lote_(run)
    {
    }
    void executar();

private:
    void registrar(const QSqlRecord& t, const QString& mensagem, bool erro);
    bool verificar(const QSqlRecord& t);
    void postarGrupo(qsizetype inicio, qsizetype fim);
    void linhasDoTitulo(const QSqlRecord& t);
    // Closes the entry: its lines with the bank line for `total` (none when
    // `semBanco`), checked and written, or listed on the worksheet.
    void fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const Decimal& total,
                    bool semBanco = false);
    QStringList historico(const QSqlRecord& t, bool debito, const std::optional<QString>& descricao,
                          int receita) const;
    void acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                     const QStringList& historicos, bool outroLadoBranco, bool documento);
    // The account's finding against the chart and grade, logged, in every
    // output mode.
    bool contaNoPlano(const QSqlRecord& t, const QString& conta, const QString& invalida, const QString& grau,
                      bool pontoFinal = true);
    QList<QSqlRecord> itensLiberados(const QSqlRecord& t) const;
    QList<QSqlRecord> itensConfigurados(const QSqlRecord& t) const;
    // The title's interest, fine and discount lines and what each carries.
    std::array<std::optional<LinhaConfigurada>, 3> especiais(const QSqlRecord& t,
                                                             std::array<Decimal, 3>& valores) const;
    // What the settlement added beyond those lines; none for a provision.
    AcrescimosBaixa acrescimos(const QSqlRecord& t) const;
    void linhasDaBaixa(const QSqlRecord& t);
    int codigo(int i) const
    {
        const ConfiguracaoIntegracao& c = run_.configuracao;
        return i == 0 ? c.jurosReceita : i == 1 ? c.multaReceita : c.descontoReceita;
    }
    bool configurado(int re) const { return re > 0 && (re == codigo(0) || re == codigo(1) || re == codigo(2)); }
    QString contaBanco(const QSqlRecord& t) const { return TextoColuna(t, run_.colunas.banco); }
    // A revenue code's reduced account, the one the chart is searched for
    // (a full code of the type "Outros" never matches the chart's codes).
    static QString reduzida(const QSqlRecord& r, bool credito)
    {
        return TextoColuna(r, credito ? QStringLiteral("RE_CTCRE") : QStringLiteral("RE_CTDEB"));
    }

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

void BaixaReceitas::registrar(const QSqlRecord& t, const QString& mensagem, bool erro)
{
    // The worksheet of provisions lists its titles without their findings.
    if (erro && planilha())
        return;
    const QString linha =
        LinhaLog(QStringLiteral("R"), TextoColuna(t, "CECODEMP"), TextoColuna(t, "TI_REGISTRO"), mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

QList<QSqlRecord> BaixaReceitas::itensLiberados(const QSqlRecord& t) const
{
    return consultas_.obter('I', titulos_, t,
                            QStringLiteral("select i.*, r.* from CLITITITENS i "
                                           "left join RECEITAS r on (r.RE_REGISTRO = i.RE_REGISTRO) "
                                           "where i.TI_REGISTRO = :Titulo and "
                                           "coalesce(r.RE_LIBERACONTABILIDADE, 'N') = 'S' order by i.IT_REGISTRO"));
}

QList<QSqlRecord> BaixaReceitas::itensConfigurados(const QSqlRecord& t) const
{
    // The code through an expression (see kDespesaDoItem): the lines are
    // found by their title, not among every line of the three codes.
    return consultas_.obter('C', titulos_, t,
                            QStringLiteral("select i.*, r.* from CLITITITENS i "
                                           "left join RECEITAS r on (r.RE_REGISTRO = i.RE_REGISTRO) "
                                           "where i.TI_REGISTRO = :Titulo and "
                                           "i.RE_REGISTRO + 0 in (:Juros, :Multa, :Desconto) order by i.IT_REGISTRO"),
                            {{"Juros", codigo(0)}, {"Multa", codigo(1)}, {"Desconto", codigo(2)}});
}

std::array<std::optional<LinhaConfigurada>, 3> BaixaReceitas::especiais(const QSqlRecord& t,
                                                                         std::array<Decimal, 3>& valores) const
{
    auto linhas = LinhasConfiguradas(itensConfigurados(t), QStringLiteral("RE_REGISTRO"),
                                     {codigo(0), codigo(1), codigo(2)}, run_.Receitas);
    for (std::size_t i = 0; i < 3; ++i)
        valores[i] = linhas[i] ? ValorColuna(linhas[i]->linha, "IT_VLRTOTAL") : Decimal();
    return linhas;
}

AcrescimosBaixa BaixaReceitas::acrescimos(const QSqlRecord& t) const
{
    if (provisao_) {
        AcrescimosBaixa a;
        a.pago = ValorColuna(t, "TI_VLRTITULO");
        return a;
    }
    std::array<Decimal, 3> valores;
    especiais(t, valores);
    return AcrescimosDaBaixa(t, valores);
}

bool BaixaReceitas::verificar(const QSqlRecord& t)
{
    // The bank and the client are checked on their reduced codes, the ones
    // the chart holds, whatever the integration type.
    bool ok = true;
    const QString banco = TextoColuna(t, "CT_CTCTB");
    if (banco.isEmpty()) {
        registrar(t, QString::fromUtf8("Conta Contábil da Conta Corrente em branco."), true);
        ok = false;
    } else if (!contaNoPlano(t, banco, QString::fromUtf8("Conta Contábil da Conta Corrente inválida."),
                             QString::fromUtf8("Conta Contábil da Conta Corrente com grau inválido."))) {
        ok = false;
    }
    const QString cliente = TextoColuna(t, "PL_CTA");
    if (!cliente.isEmpty()) {
        // The client's grade finding has no closing full stop.
        if (!contaNoPlano(t, cliente, QString::fromUtf8("Conta Contábil do Cliente inválida."),
                          QString::fromUtf8("Conta Contábil do Cliente com grau inválido."), false))
            ok = false;
    } else if (!planilha()) {
        // The worksheet of provisions checks no item: a client without
        // account passes there.
        bool itensOk = true;
        for (const QSqlRecord& item : itensLiberados(t)) {
            const bool credito = ValorColuna(item, "IT_VLRTOTAL").sign() > 0;
            const QString conta = TextoColuna(item, credito ? run_.colunas.creditoReceita : run_.colunas.debitoReceita);
            const QString codigoItem = CodigoItem(item, "RE_COD1", "RE_COD2");
            if (conta.isEmpty()) {
                registrar(t, QString::fromUtf8("Conta Contábil do Item ") + codigoItem + " em branco.", true);
                itensOk = false;
            } else if (!contaNoPlano(t, reduzida(item, credito),
                                     QString::fromUtf8("Conta Contábil do Item ") + codigoItem +
                                         QString::fromUtf8(" inválida."),
                                     QString::fromUtf8("Conta Contábil do item ") + codigoItem +
                                         QString::fromUtf8(" com grau inválido."))) {
                ok = false;
            }
        }
        if (!itensOk) {
            registrar(t, QString::fromUtf8("Conta Contábil do Cliente em branco."), true);
            ok = false;
        }
    }
    const QList<QSqlRecord> especiais = itensConfigurados(t);
    const AcrescimosBaixa extra = acrescimos(t);
    if (!extra.confere) {
        registrar(t, MensagemBaixaNaoConfere(extra, ValorColuna(t, "TI_VLRTITULO")), true);
        ok = false;
    }
    for (int i = 0; i < 3; ++i) {
        const int re = codigo(i);
        // What the settlement received beyond the lines needs its code's
        // account as much as a line of the code does.
        const bool tem = (re > 0 && std::any_of(especiais.begin(), especiais.end(), [re](const QSqlRecord& r) {
                             return r.value("RE_REGISTRO").toInt() == re;
                         })) || !extra.valores[std::size_t(i)].isZero();
        if (!tem)
            continue;
        const QString nome = QString::fromLatin1(kNomesReceita[std::size_t(i)]);
        const auto receita = run_.Receitas.localizar(re);
        if (!receita) {
            registrar(t, QString::fromUtf8("Receita de ") + nome + QString::fromUtf8(" não encontrada no arquivo de receitas."),
                      true);
            ok = false;
            continue;
        }
        const QString conta = TextoColuna(*receita, i == 2 ? run_.colunas.debitoReceita : run_.colunas.creditoReceita);
        if (conta.isEmpty()) {
            registrar(t, QString::fromUtf8("Conta Contábil da Receita de ") + nome + " em branco.", true);
            ok = false;
        } else if (const auto achado = ContaCodigoNoPlano(run_, reduzida(*receita, i != 2), nome)) {
            registrar(t, *achado, true);
            ok = false;
        }
    }
    // On-Line, a title already among the entries of its month is not posted
    // again.
    return ok && ConcluirVerificacao(run_, t.value(colunaData()).toDate(), "R" + TextoColuna(t, "TI_REGISTRO"),
                                     [&](const QString& m, bool erro) { registrar(t, m, erro); });
}

QStringList BaixaReceitas::historico(const QSqlRecord& t, bool debito, const std::optional<QString>& descricao,
                                     int receita) const
{
    DadosHistorico d;
    d.lado = LadoHistorico::Receber;
    d.emissao = t.value("TI_DTAEMISSAO").toDate();
    d.vencimento = t.value("TI_DTAVENCIMENTO").toDate();
    d.baixa = t.value("TI_DTABAIXA").toDate();
    d.duplicata = TextoColuna(t, "TI_DUPLICATA");
    d.valorBaixado = ValorColuna(t, "TI_VLRBAIXADO");
    d.registro = TextoColuna(t, "TI_REGISTRO");
    d.aviso = TextoColuna(t, "TI_AVISO");
    for (int i = 0; i < 4; ++i)
        d.observacoes[std::size_t(i)] = TextoColuna(t, QStringLiteral("TI_OBSERVACAO%1").arg(i + 1));
    d.portador = TextoColuna(t, "TI_PORTADOR");
    d.descricaoItem = descricao;
    if (descricao)
        if (const auto r = run_.Receitas.localizar(receita))
            d.historicoContabil = TextoColuna(*r, "RE_DESC2");
    QStringList linhas;
    for (int n = 1; n <= 5; ++n)
        linhas << MontarHistorico(ModeloHistorico(run_.configuracao.modelos, n, debito, !debito, LadoHistorico::Receber),
                                  d);
    return linhas;
}

bool BaixaReceitas::contaNoPlano(const QSqlRecord& t, const QString& conta, const QString& invalida,
                                 const QString& grau, bool pontoFinal)
{
    const std::optional<QString> achado = ContaNoPlano(run_, conta, invalida, grau, pontoFinal);
    if (achado)
        registrar(t, *achado, true);
    return !achado;
}

void BaixaReceitas::acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                                const QStringList& historicos, bool outroLadoBranco, bool documento)
{
    LinhaLancamento l;
    l.debito = debito;
    l.conta = conta;
    l.valor = valor;
    l.historicos = historicos;
    l.historico = TextoHistorico(run_.ModoSaida, historicos);
    l.identificador = "R" + TextoColuna(t, "TI_REGISTRO");
    l.documento =
        documento && (run_.ModoSaida == TextoLayout2 || planilha()) ? TextoColuna(t, "TI_REGISTRO") : QString();
    l.data = t.value(colunaData()).toDate();
    l.outroLadoBranco = outroLadoBranco;
    lote_.acrescentar(l);
}

void BaixaReceitas::linhasDoTitulo(const QSqlRecord& t)
{
    // A settlement integrated in another month and made again since: what
    // is left of that entry is undone in this one.
    if (!provisao_)
        for (const LinhaLancamento& l : LinhasDoEstorno(
                 EstornoAnterior(run_, t.value(colunaData()).toDate(), "R" + TextoColuna(t, "TI_REGISTRO")),
                 run_.ModoSaida, t.value(colunaData()).toDate()))
            lote_.acrescentar(l);
    // The interest, fine and discount lines, at their own amounts.
    std::array<Decimal, 3> valores;
    const auto especiais = this->especiais(t, valores);
    Decimal acrescimos, descontos;
    for (std::size_t i = 0; i < 3; ++i)
        if (especiais[i])
            (i == 2 ? descontos : acrescimos) += valores[i];
    const Decimal proprio = ValorProprioTitulo(t, acrescimos, descontos);
    if (proprio.isZero()) {
        linhasDaBaixa(t);
        return;
    }
    const QList<QSqlRecord> liberados = itensLiberados(t);
    const QString cliente = TextoColuna(t, run_.colunas.cliente);
    if (!cliente.isEmpty()) {
        // The client line's history reads the title's own revenue code.
        const std::optional<QString> descricao =
            liberados.isEmpty() ? QString() : TextoColuna(liberados.first(), "IT_DESCRICAO");
        acrescentar(t, false, cliente, proprio,
                    historico(t, false, descricao, t.value("RE_REGISTRO").toInt()), true, true);
    } else {
        for (const QSqlRecord& item : liberados) {
            const int re = item.value("RE_REGISTRO").toInt();
            if (configurado(re) || !run_.Receitas.localizar(re))
                continue;
            const Decimal v = ValorColuna(item, "IT_VLRTOTAL");
            const QStringList h = historico(t, false, TextoColuna(item, "IT_DESCRICAO"), re);
            if (v.sign() >= 0)
                acrescentar(t, false, TextoColuna(item, run_.colunas.creditoReceita), v, h, false, true);
            else
                acrescentar(t, true, TextoColuna(item, run_.colunas.debitoReceita), -v, h, false, true);
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (!especiais[i])
            continue;
        const bool desconto = i == 2;
        const int re = codigo(int(i));
        const QSqlRecord& item = especiais[i]->linha;
        acrescentar(t, desconto,
                    TextoColuna(especiais[i]->codigo,
                                desconto ? run_.colunas.debitoReceita : run_.colunas.creditoReceita),
                    ValorColuna(item, "IT_VLRTOTAL"), historico(t, desconto, TextoColuna(item, "IT_DESCRICAO"), re),
                    !desconto, true);
    }
    linhasDaBaixa(t);
}

void BaixaReceitas::linhasDaBaixa(const QSqlRecord& t)
{
    // What the settlement received beyond the title (interest, fine) or let
    // off (discount), on the configured codes' accounts: the bank line takes
    // the amount received, so the entry balances with the bank's movement.
    const AcrescimosBaixa extra = acrescimos(t);
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal v = extra.valores[i];
        const int re = codigo(int(i));
        const auto receita = run_.Receitas.localizar(re);
        if (v.isZero() || !receita)
            continue;
        const bool desconto = i == 2;
        // A part below what the lines carried goes to the other side.
        const bool debito = desconto ? v.sign() > 0 : v.sign() < 0;
        acrescentar(t, debito,
                    TextoColuna(*receita, debito ? run_.colunas.debitoReceita : run_.colunas.creditoReceita), v.abs(),
                    historico(t, desconto, std::nullopt, re), !desconto, true);
    }
}

void BaixaReceitas::fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const Decimal& total,
                               bool semBanco)
{
    LinhaLancamento banco;
    // A negative entry takes money out of the bank: its line is a credit.
    banco.debito = total.sign() >= 0;
    banco.conta = contaBanco;
    banco.valor = total.abs();
    banco.historicos = historico(ultimo, true, std::nullopt, 0);
    banco.historico = TextoHistorico(run_.ModoSaida, banco.historicos);
    banco.data = ultimo.value(colunaData()).toDate();
    if (planilha()) {
        // The worksheet prints the title lines, never the bank's.
        for (const LinhaLancamento& l : lote_.retirar())
            run_.RegistrarPlanilha(PlanilhaContabilDetalhe(
                l.data.day(), l.data.month(), l.debito ? l.conta : QStringLiteral(" "),
                l.debito ? QStringLiteral(" ") : l.conta, l.documento, QStringLiteral("PR"),
                l.debito ? l.historico : QStringLiteral(" "), l.debito ? QStringLiteral(" ") : l.historico, l.valor));
        return;
    }
    if (!semBanco)
        lote_.acrescentar(banco);
    lote_.gravar(numero_, [&](const QString& erro) { registrar(ultimo, erro, true); });
}

void BaixaReceitas::postarGrupo(qsizetype inicio, qsizetype fim)
{
    if (inicio >= fim)
        return;
    Decimal total;
    bool temTitulo = false;
    numero_.clear();
    QDate dataLote = titulos_[inicio].value(colunaData()).toDate();
    QString codigoBanco = TextoColuna(titulos_[inicio], "CT_CODIGO");
    for (qsizetype j = inicio; j < fim; ++j) {
        const QSqlRecord& t = titulos_[j];
        const QDate data = t.value(colunaData()).toDate();
        // A change of bank account or of day closes the entry, its bank line
        // written even for a total of 0.
        if (temTitulo && (TextoColuna(t, "CT_CODIGO") != codigoBanco || data != dataLote)) {
            const bool outroBanco = TextoColuna(t, "CT_CODIGO") != codigoBanco;
            fecharLote(titulos_[j - 1], contaBanco(titulos_[j - 1]), total);
            total = Decimal();
            if (outroBanco)
                numero_.clear();
        }
        total += acrescimos(t).pago;
        temTitulo = true;
        if (numero_.isEmpty() || data != dataLote)
            numero_ = CodigoBancoRegistro(t);
        linhasDoTitulo(t);
        dataLote = data;
        codigoBanco = TextoColuna(t, "CT_CODIGO");
    }
    // The notice's last entry gets its bank line when money came in; of 0
    // its lines are still checked and written, on their own.
    if (temTitulo && !(total.isZero() && lote_.vazio()))
        fecharLote(titulos_[fim - 1], contaBanco(titulos_[fim - 1]), total, total.isZero());
    lote_.descartar();
}

void BaixaReceitas::executar()
{
    qsizetype inicioGrupo = 0;
    QString avisoGrupo;
    bool grupoOk = true;
    for (qsizetype i = 0; i < titulos_.size(); ++i) {
        const QSqlRecord& t = titulos_[i];
        const QString aviso = TextoColuna(t, "TI_AVISO");
        if (aviso != avisoGrupo) {
            if (grupoOk)
                postarGrupo(inicioGrupo, i);
            consultas_.limpar();
            inicioGrupo = i;
            avisoGrupo = aviso;
            grupoOk = true;
        }
        if (!verificar(t))
            grupoOk = false;
        run_.progresso().avanco();
    }
    if (grupoOk && !titulos_.isEmpty())
        postarGrupo(inicioGrupo, titulos_.size());
}

}  // namespace

void IntegrarBaixaReceitas(IntegracaoContabil& run)
{
    if (run.ModoSaida < OnLine || run.ModoSaida > TextoLayout3) {
        run.RegistrarItemIndisponivel(ItemIntegracao::BaixaCliente);
        return;
    }
    EstornarBaixasCanceladas(run, false);
    BaixaReceitas(run, false).executar();
}

void AbrirProvisaoCliente(IntegracaoContabil& run)
{
    IntegracaoContabil::LerFonte(run.ProvisaoReceber, SelecaoProvisaoReceber(run.empresas, run.dataInicial,
                                                                            run.dataFinal,
                                                                            run.ModoSaida == PlanilhaContabil));
    if (run.ProvisaoReceber.aberta)
        run.LerReceitas();
}

void ProvCliente(IntegracaoContabil& run)
{
    // Provisions are never posted On-Line.
    if (run.ModoSaida == OnLine)
        return;
    BaixaReceitas(run, true).executar();
}

}  // namespace kv::accounting
