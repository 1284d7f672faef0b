#include "accounting/BaixaTitulos.h"

#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

#include <algorithm>

namespace kv::accounting {

namespace {

const std::array<const char*, 3> kNomesCodigo = {"Juros", "Multa", "Desconto"};

}  // namespace

BaixaDeTitulos::BaixaDeTitulos(IntegracaoContabil& run, const LadoBaixa& lado, bool provisao,
                               const QList<QSqlRecord>& titulos)
    : run_(run), lado_(lado), provisao_(provisao), titulos_(titulos), lote_(run)
{
}

int BaixaDeTitulos::codigo(int i) const
{
    const ConfiguracaoIntegracao& c = run_.configuracao;
    return c.*(i == 0 ? lado_.juros : i == 1 ? lado_.multa : lado_.desconto);
}

const CodigosIntegracao& BaixaDeTitulos::codigos() const
{
    return run_.*lado_.codigos;
}

QString BaixaDeTitulos::coluna(bool debito) const
{
    return run_.colunas.*(debito ? lado_.colunaDebito : lado_.colunaCredito);
}

QString BaixaDeTitulos::contaBanco(const QSqlRecord& t) const
{
    return TextoColuna(t, run_.colunas.banco);
}

QString BaixaDeTitulos::contaVerificada(const QSqlRecord& r, bool debito) const
{
    const QString& reduzida = debito ? lado_.reduzidaDebito : lado_.reduzidaCredito;
    return TextoColuna(r, reduzida.isEmpty() ? coluna(debito) : reduzida);
}

void BaixaDeTitulos::registrar(const QSqlRecord& t, const QString& mensagem, bool erro)
{
    // The worksheet of provisions lists its titles without their findings.
    if (erro && planilha())
        return;
    const QString linha = LinhaLog(lado_.letra, TextoColuna(t, "CECODEMP"), TextoColuna(t, "TI_REGISTRO"), mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

bool BaixaDeTitulos::conferirConta(const QSqlRecord& t, const QString& conta, const QString& invalida,
                                   const QString& grau, bool pontoFinal)
{
    const std::optional<QString> achado = lado_.contaNoPlano ? ContaNoPlano(run_, conta, invalida, grau, pontoFinal)
                                                             : ContaOnLine(run_, conta, invalida, grau, pontoFinal);
    if (achado)
        registrar(t, *achado, true);
    return !achado;
}

QList<QSqlRecord> BaixaDeTitulos::itens(const QSqlRecord& t) const
{
    return consultas_.obter('I', titulos_, t, provisao_ ? lado_.sqlItensProvisao : lado_.sqlItensBaixa);
}

QList<QSqlRecord> BaixaDeTitulos::itensConfigurados(const QSqlRecord& t) const
{
    return consultas_.obter('C', titulos_, t, lado_.sqlConfigurados,
                            {{"Juros", codigo(0)}, {"Multa", codigo(1)}, {"Desconto", codigo(2)}});
}

std::array<std::optional<LinhaConfigurada>, 3> BaixaDeTitulos::especiais(const QSqlRecord& t,
                                                                          std::array<Decimal, 3>& valores) const
{
    auto linhas = LinhasConfiguradas(itensConfigurados(t), lado_.colunaCodigo, {codigo(0), codigo(1), codigo(2)},
                                     codigos());
    for (std::size_t i = 0; i < 3; ++i)
        valores[i] = !linhas[i] ? Decimal()
                     : !lado_.colunaPeloLiquido.isEmpty() &&
                             TextoColuna(linhas[i]->codigo, lado_.colunaPeloLiquido) == QLatin1String("S")
                         ? ValorColuna(t, "TI_VLRTITULO")
                         : ValorColuna(linhas[i]->linha, "IT_VLRTOTAL");
    return linhas;
}

AcrescimosBaixa BaixaDeTitulos::acrescimos(const QSqlRecord& t, const std::array<Decimal, 3>& valores) const
{
    if (provisao_) {
        AcrescimosBaixa a;
        a.pago = ValorColuna(t, "TI_VLRTITULO");
        return a;
    }
    return AcrescimosDaBaixa(t, valores);
}

bool BaixaDeTitulos::verificarItens(const QSqlRecord& t, bool& ok)
{
    bool semConta = false;
    for (const QSqlRecord& item : itens(t)) {
        const int sinal = ValorColuna(item, "IT_VLRTOTAL").sign();
        const bool debito = lado_.acrescimoNoDebito ? sinal >= 0 : sinal <= 0;
        const QString conta = TextoColuna(item, coluna(debito));
        const QString codigoItem = CodigoItem(item, lado_.colunaCodigo1, lado_.colunaCodigo2);
        if (conta.isEmpty()) {
            registrar(t, QString::fromUtf8("Conta Contábil do Item ") + codigoItem + " em branco.", true);
            semConta = true;
        } else if (!conferirConta(t, contaVerificada(item, debito),
                                  QString::fromUtf8("Conta Contábil do Item ") + codigoItem +
                                      QString::fromUtf8(" inválida."),
                                  QString::fromUtf8("Conta Contábil do item ") + codigoItem +
                                      QString::fromUtf8(" com grau inválido."))) {
            ok = false;
        }
        if (!lado_.rateios || !PostagemOnLine(run_) || configurado(item.value(lado_.colunaCodigo).toInt()))
            continue;
        for (const QSqlRecord& r :
             RateiosDoItem(TextoColuna(t, "CECODEMP"), t.value("TI_REGISTRO"), item.value("IT_REGISTRO"))) {
            const QString centro = CentroDoRateio(r);
            if (centro.isEmpty() || !run_.Postagem->centroCadastrado(centro)) {
                registrar(t, QString::fromUtf8("Centro de custo ") + centro + QString::fromUtf8(" não cadastrado."),
                          true);
                ok = false;
            }
        }
    }
    return !semConta;
}

bool BaixaDeTitulos::verificar(const QSqlRecord& t)
{
    bool ok = true;
    const QString banco = lado_.colunaBancoVerificada.isEmpty() ? contaBanco(t)
                                                                : TextoColuna(t, lado_.colunaBancoVerificada);
    if (banco.isEmpty()) {
        registrar(t, QString::fromUtf8("Conta Contábil da Conta Corrente em branco."), true);
        ok = false;
    } else if (!conferirConta(t, banco, QString::fromUtf8("Conta Contábil da Conta Corrente inválida."),
                              QString::fromUtf8("Conta Contábil da Conta Corrente com grau inválido."))) {
        ok = false;
    }
    const QString partida = TextoColuna(t, lado_.colunaPartidaVerificada.isEmpty() ? run_.colunas.*lado_.colunaPartida
                                                                                    : lado_.colunaPartidaVerificada);
    if (!partida.isEmpty()) {
        if (!conferirConta(t, partida, lado_.partidaInvalida, lado_.partidaGrau, lado_.partidaPontoFinal))
            ok = false;
    } else if (!planilha() && !verificarItens(t, ok)) {
        // The worksheet of provisions checks no item: a party without
        // account passes there.
        registrar(t, lado_.partidaEmBranco, true);
        ok = false;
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
        const int cod = codigo(i);
        // What the settlement paid beyond the lines needs its code's account
        // as much as a line of the code does.
        const QString& chave = lado_.colunaCodigo;
        const bool tem =
            (cod > 0 && std::any_of(configurados.begin(), configurados.end(),
                                    [cod, &chave](const QSqlRecord& r) { return r.value(chave).toInt() == cod; })) ||
            !extra.valores[std::size_t(i)].isZero();
        if (!tem || (lado_.planilhaSemCodigos && planilha()))
            continue;
        const QString nome = QString::fromLatin1(kNomesCodigo[std::size_t(i)]);
        const auto linha = codigos().localizar(cod);
        if (!linha) {
            registrar(t, QString::fromUtf8("Receita de ") + nome + QString::fromUtf8(" não encontrada no arquivo de receitas."),
                      true);
            ok = false;
            continue;
        }
        const bool debito = (i == 2) != lado_.acrescimoNoDebito;
        const QString conta = TextoColuna(*linha, coluna(debito));
        if (conta.isEmpty()) {
            registrar(t,
                      lado_.descontoProvisaoInvalido && provisao_ && i == 2
                          ? QString::fromUtf8("Conta Contábil da Receita de Desconto inválida.")
                          : QString::fromUtf8("Conta Contábil da Receita de ") + nome + " em branco.",
                      true);
            ok = false;
        } else if (const auto achado = lado_.contaNoPlano
                                           ? ContaCodigoNoPlano(run_, contaVerificada(*linha, debito), nome)
                                           : ContaCodigoOnLine(run_, conta, nome)) {
            registrar(t, *achado, true);
            ok = false;
        }
    }
    // On-Line, a title already among the entries of its month is not posted
    // again.
    return ok && ConcluirVerificacao(run_, t.value(colunaData()).toDate(), lado_.letra + TextoColuna(t, "TI_REGISTRO"),
                                     [&](const QString& m, bool erro) { registrar(t, m, erro); });
}

QStringList BaixaDeTitulos::historico(const QSqlRecord& t, bool debito, const std::optional<QString>& descricao,
                                      int codigo) const
{
    DadosHistorico d;
    d.lado = lado_.lado;
    d.emissao = t.value("TI_DTAEMISSAO").toDate();
    d.vencimento = t.value("TI_DTAVENCIMENTO").toDate();
    d.baixa = t.value("TI_DTABAIXA").toDate();
    d.duplicata = TextoColuna(t, "TI_DUPLICATA");
    d.valorBaixado = ValorColuna(t, "TI_VLRBAIXADO");
    d.registro = TextoColuna(t, "TI_REGISTRO");
    if (lado_.avisoNoHistorico)
        d.aviso = TextoColuna(t, "TI_AVISO");
    else
        d.cheque = TextoColuna(t, "TI_CHEQUE");
    for (int i = 0; i < 4; ++i)
        d.observacoes[std::size_t(i)] = TextoColuna(t, QStringLiteral("TI_OBSERVACAO%1").arg(i + 1));
    d.portador = TextoColuna(t, "TI_PORTADOR");
    d.descricaoItem = descricao;
    if (descricao)
        if (const auto c = codigos().localizar(codigo))
            d.historicoContabil = TextoColuna(*c, lado_.colunaHistorico);
    QStringList linhas;
    for (int n = 1; n <= 5; ++n)
        linhas << MontarHistorico(ModeloHistorico(run_.configuracao.modelos, n, debito, !debito, lado_.lado), d);
    return linhas;
}

void BaixaDeTitulos::acrescentar(const QSqlRecord& t, bool debito, const QString& conta, const Decimal& valor,
                                 const QStringList& historicos, bool outroLadoBranco, const QString& centro)
{
    LinhaLancamento l;
    l.centro = centro;
    l.debito = debito;
    l.conta = conta;
    l.valor = valor;
    l.historicos = historicos;
    l.historico = TextoHistorico(run_.ModoSaida, historicos);
    l.identificador = lado_.letra + TextoColuna(t, "TI_REGISTRO");
    l.documento = run_.ModoSaida == TextoLayout2 || planilha() ? TextoColuna(t, "TI_REGISTRO") : QString();
    l.data = t.value(colunaData()).toDate();
    l.outroLadoBranco = outroLadoBranco;
    lote_.acrescentar(l);
}

void BaixaDeTitulos::linhasDoTitulo(const QSqlRecord& t)
{
    // A settlement integrated in another month and made again since: what
    // is left of that entry is undone in this one.
    if (!provisao_)
        for (const LinhaLancamento& l :
             LinhasDoEstorno(EstornoAnterior(run_, t.value(colunaData()).toDate(), lado_.letra + TextoColuna(t, "TI_REGISTRO")),
                             run_.ModoSaida, t.value(colunaData()).toDate()))
            lote_.acrescentar(l);
    // The interest, fine and discount lines, each from its code's account.
    std::array<Decimal, 3> valores;
    const auto especiais = this->especiais(t, valores);
    Decimal acrescimos, descontos;
    for (std::size_t i = 0; i < 3; ++i)
        if (especiais[i])
            (i == 2 ? descontos : acrescimos) += valores[i];
    const Decimal proprio = ValorProprioTitulo(t, acrescimos, descontos);
    if (!(lado_.semLinhasDeZero && proprio.isZero())) {
        linhasProprias(t, proprio);
        for (std::size_t i = 0; i < 3; ++i) {
            if (!especiais[i])
                continue;
            const bool debito = (i == 2) != lado_.acrescimoNoDebito;
            const QSqlRecord& linha = especiais[i]->linha;
            acrescentar(t, debito, TextoColuna(especiais[i]->codigo, coluna(debito)), valores[i],
                        historico(t, debito, TextoColuna(linha, "IT_DESCRICAO"), linha.value(lado_.colunaCodigo).toInt()),
                        lado_.acrescimosOutroLadoBranco && i != 2);
        }
    }
    linhasDaBaixa(t, valores);
}

void BaixaDeTitulos::linhasDaBaixa(const QSqlRecord& t, const std::array<Decimal, 3>& valores)
{
    // What the settlement paid beyond the title (interest, fine) or was let
    // off (discount), on the configured codes' accounts: the bank row takes
    // the amount paid, so the entry balances with the bank's movement.
    const AcrescimosBaixa extra = acrescimos(t, valores);
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal v = extra.valores[i];
        const int cod = codigo(int(i));
        const auto linha = codigos().localizar(cod);
        if (v.isZero() || !linha)
            continue;
        // A part below what the lines carried goes to the other side.
        const bool lado = (i == 2) != lado_.acrescimoNoDebito;
        const bool debito = v.sign() > 0 ? lado : !lado;
        acrescentar(t, debito, TextoColuna(*linha, coluna(lado_.extraNaContaDoLado ? debito : lado)), v.abs(),
                    historico(t, lado, std::nullopt, cod), lado_.acrescimosOutroLadoBranco && i != 2);
    }
}

void BaixaDeTitulos::fecharLote(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                                const Decimal& total, bool mudanca, bool semBanco)
{
    LinhaLancamento banco;
    // The bank takes the other side of the interest; a negative run moves
    // the money the other way.
    const bool ladoBanco = !lado_.acrescimoNoDebito;
    banco.debito = total.sign() >= 0 ? ladoBanco : !ladoBanco;
    banco.conta = contaBanco;
    banco.valor = total.abs();
    banco.historicos = historico(ultimo, ladoBanco, std::nullopt, 0);
    banco.historico = TextoHistorico(run_.ModoSaida, banco.historicos);
    banco.data = data;
    banco.outroLadoBranco = mudanca;
    if (planilha()) {
        // The worksheet prints the title lines, never the bank's.
        for (const LinhaLancamento& l : lote_.retirar())
            run_.RegistrarPlanilha(PlanilhaContabilDetalhe(
                l.data.day(), l.data.month(), l.debito ? l.conta : QStringLiteral(" "),
                l.debito ? QStringLiteral(" ") : l.conta, l.documento, lado_.tipoPlanilha,
                l.debito ? l.historico : QStringLiteral(" "), l.debito ? QStringLiteral(" ") : l.historico, l.valor));
        return;
    }
    if (!semBanco)
        lote_.acrescentar(banco);
    lote_.gravar(numero_, [&](const QString& erro) { registrar(ultimo, erro, true); });
}

void BaixaDeTitulos::fecharOuDescartar(const QSqlRecord& ultimo, const QString& contaBanco, const QDate& data,
                                       const Decimal& total, bool mudanca)
{
    // A run of nothing writes nothing. A run whose titles add up to 0 moves
    // no money: its lines are checked and written without a bank row. Any
    // other run closes with its bank row.
    if (total.isZero() && lote_.vazio())
        lote_.descartar();
    else
        fecharLote(ultimo, contaBanco, data, total, mudanca, total.isZero());
}

void BaixaDeTitulos::postarGrupo(qsizetype inicio, qsizetype fim)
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
        if (temTitulo) {
            // Another bank account or another day closes the run.
            const QSqlRecord& anterior = titulos_[j - 1];
            const bool outroBanco = TextoColuna(t, "CT_CODIGO") != codigoBanco;
            if (outroBanco && lado_.trocaDeBancoComoFim) {
                fecharOuDescartar(anterior, contaBanco(anterior), dataLote, total, lado_.mudancaOutroLadoBranco);
                total = Decimal();
                numero_.clear();
            } else if (outroBanco || data != dataLote) {
                fecharLote(anterior, contaBanco(anterior), dataLote, total, lado_.mudancaOutroLadoBranco);
                total = Decimal();
                if (outroBanco)
                    numero_.clear();
            }
        }
        {
            std::array<Decimal, 3> valores;
            especiais(t, valores);
            total += acrescimos(t, valores).pago;
        }
        temTitulo = true;
        if (numero_.isEmpty() || data != dataLote)
            numero_ = CodigoBancoRegistro(t);
        linhasDoTitulo(t);
        dataLote = data;
        codigoBanco = TextoColuna(t, "CT_CODIGO");
    }
    if (temTitulo)
        fecharOuDescartar(titulos_[fim - 1], contaBanco(titulos_[fim - 1]), dataLote, total, false);
    lote_.descartar();
}

void BaixaDeTitulos::executar()
{
    ProgressoIntegracao& progresso = run_.progresso();
    qsizetype inicioGrupo = 0;
    QString chaveGrupo;
    bool grupoOk = true;
    for (qsizetype i = 0; i < titulos_.size(); ++i) {
        const QSqlRecord& t = titulos_[i];
        const QString chave = TextoColuna(t, lado_.colunaGrupo);
        if (chave != chaveGrupo) {
            if (grupoOk)
                postarGrupo(inicioGrupo, i);
            consultas_.limpar();
            inicioGrupo = i;
            chaveGrupo = chave;
            grupoOk = true;
        }
        if (!verificar(t))
            grupoOk = false;
        progresso.avanco();
    }
    if (grupoOk && !titulos_.isEmpty())
        postarGrupo(inicioGrupo, titulos_.size());
}

}  // namespace kv::accounting
