/*
 * Turns the rows of a title statement, settlements or provisions, into balanced accounting
 * entries. The rows are first read into memory, then walked in order: each title is checked, and a
 * group reaches the posting step only when none of its titles failed. Posting gathers lines in a
 * shared batch and closes it with a bank line whenever the bank account or the day changes.
 * Payables and receivables run through the same code: the columns, messages and debit or credit
 * sides that differ come from lado_. Interest, fine and discount are worked out once per title,
 * and both the check and the posting use the result.
 */
#include "accounting/BaixaTitulos.h"

#include "accounting/IntegracaoContabil.h"
#include "accounting/IntegrationRecords.h"

#include <algorithm>

namespace kv::accounting {

namespace {

// Indexed like codigo(i): 0 interest, 1 fine, 2 discount. The loops over three parts below rely on
// this order, and treat index 2 as the part that goes to the opposite side.
const std::array<const char*, 3> kNomesCodigo = {"Juros", "Multa", "Desconto"};

}  // namespace

BaixaDeTitulos::BaixaDeTitulos(IntegracaoContabil& run, const LadoBaixa& lado, bool provisao,
                               const FonteIntegracao& titulos)
    : run_(run), lado_(lado), provisao_(provisao), titulos_(titulos.linhas), valores_(titulos.valores),
      soBaixados_(titulos.selecao.soBaixados), lote_(run), consultas_(&titulos.selecao)
{
    lote_.exportarBaixas(!provisao);
}

// Fills lidos_ with one entry per row, in statement order, which the grouping in executar()
// depends on. With no rows it leaves lidos_ empty and looks up no column.
void BaixaDeTitulos::lerTitulos()
{
    lidos_.clear();
    if (titulos_.isEmpty())
        return;
    // Every row of the statement has its columns in the same places: each
    // is looked up by name once, on the first row, and must be there.
    const QSqlRecord& primeiro = titulos_.first();
    auto posicao = [&primeiro](const QString& nome) { return PosicaoExigida(primeiro, nome); };
    // Where the side names no separate column to verify, the verified position falls back to that
    // of the account written to the entry, so both fields then hold the same text. The entry date
    // is the issue date for a provision and the settlement date otherwise.
    const int registro = posicao(QStringLiteral("TI_REGISTRO")), empresa = posicao(QStringLiteral("CECODEMP")),
              data = posicao(provisao_ ? QStringLiteral("TI_DTAEMISSAO") : QStringLiteral("TI_DTABAIXA")),
              grupo = posicao(lado_.colunaGrupo), codigoBanco = posicao(QStringLiteral("CT_CODIGO")),
              banco = posicao(run_.colunas.banco),
              bancoVerificado = lado_.colunaBancoVerificada.isEmpty() ? banco : posicao(lado_.colunaBancoVerificada),
              partida = posicao(run_.colunas.*lado_.colunaPartida),
              partidaVerificada =
                  lado_.colunaPartidaVerificada.isEmpty() ? partida : posicao(lado_.colunaPartidaVerificada),
              baixa = posicao(QStringLiteral("TI_DTABAIXA")),
              duplicata = posicao(QStringLiteral("TI_DUPLICATA")),
              valorBaixado = posicao(QStringLiteral("TI_VLRBAIXADO")),
              cheque = posicao(lado_.avisoNoHistorico ? QStringLiteral("TI_AVISO") : QStringLiteral("TI_CHEQUE")),
              valorTitulo = posicao(QStringLiteral("TI_VLRTITULO")),
              baixado = soBaixados_ ? -1 : posicao(QStringLiteral("TI_BAIXADO")),
              juros = posicao(QStringLiteral("TI_VLRJUROS")),
              multa = posicao(QStringLiteral("TI_VLRMULTA")), desconto = posicao(QStringLiteral("TI_VLRDESCONTO"));
    const int bancoRegistro = PosicaoBancoRegistro(primeiro);
    // The columns only a template reads come when a template reads them.
    const int vencimento = PosicaoColuna(primeiro, QStringLiteral("TI_DTAVENCIMENTO"));
    // A settlement's issue date is one of them; a provision's is its date.
    const int emissao = PosicaoColuna(primeiro, QStringLiteral("TI_DTAEMISSAO"));
    // The presence of TI_DTAVENCIMENTO stands for the whole set of template columns: once it is
    // found, the bearer and the four observation columns become mandatory too.
    const bool doModelo = vencimento >= 0;
    const int portador = doModelo ? posicao(QStringLiteral("TI_PORTADOR")) : -1;
    // Slot 0 holds the position of TI_OBSERVACAO1 and slot 3 that of TI_OBSERVACAO4.
    std::array<int, 4> observacoes{-1, -1, -1, -1};
    if (doModelo)
        for (int i = 0; i < 4; ++i)
            observacoes[std::size_t(i)] = posicao(QStringLiteral("TI_OBSERVACAO%1").arg(i + 1));
    lidos_.reserve(std::size_t(titulos_.size()));
    // The values as read, where the source kept them beside the rows.
    const bool comValores = valores_.size() == titulos_.size();
    for (qsizetype k = 0; k < titulos_.size(); ++k) {
        const QSqlRecord& r = titulos_[k];
        // Row k pairs with value list k, so the lists are used only when both counts agree;
        // otherwise each value comes from the record. Positions were found on the record, so a
        // list must keep the record's column order.
        const QVariantList* lista = comValores ? &valores_[k] : nullptr;
        auto valor = [&r, lista](int i) { return lista ? lista->at(i) : r.value(i); };
        auto texto = [&valor](int i) { return valor(i).toString().trimmed(); };
        auto dinheiro = [&valor](int i) { return ValorDe(valor(i)); };
        TituloLido t;
        // Points into titulos_ rather than copying: the rows must stay in place for as long as
        // lidos_ is used, since the line queries and the cost centre check read the record again.
        t.linha = &r;
        t.registro = texto(registro);
        t.empresa = texto(empresa);
        // Side letter plus record number. The check for an entry already posted and the search for
        // an earlier one to reverse both go by this key.
        t.identificador = lado_.letra + t.registro;
        t.data = valor(data).toDate();
        t.grupo = texto(grupo);
        t.codigoBanco = texto(codigoBanco);
        t.contaBanco = texto(banco);
        // This account is the one verificar() tests; contaBanco is the one the bank line carries.
        // They can come from different columns, so a change to one must consider the other.
        t.bancoVerificado = texto(bancoVerificado);
        t.partida = texto(partida);
        t.partidaVerificada = texto(partidaVerificada);
        t.numero = CodigoBancoRegistro(r, bancoRegistro);
        DadosHistorico& d = t.historico;
        d.lado = lado_.lado;
        if (emissao >= 0)
            d.emissao = valor(emissao).toDate();
        d.baixa = valor(baixa).toDate();
        d.duplicata = texto(duplicata);
        d.valorBaixado = dinheiro(valorBaixado);
        d.registro = t.registro;
        (lado_.avisoNoHistorico ? d.aviso : d.cheque) = texto(cheque);
        if (doModelo) {
            d.vencimento = valor(vencimento).toDate();
            for (std::size_t i = 0; i < 4; ++i)
                d.observacoes[i] = texto(observacoes[i]);
            d.portador = texto(portador);
        } else {
            // Marks the template columns as absent from the rows. They are fetched here only if a
            // value already read carries tags; historico() repeats the test once it has added the
            // item's texts.
            d.semColunasDoModelo = true;
            if (ValoresTrazemTags(d))
                CompletarColunasDoModelo(d, lado_.pagar);
        }
        ValoresDaBaixa& b = t.valoresBaixa;
        b.titulo = dinheiro(valorTitulo);
        // A null amount, or a TI_BAIXADO other than "S", counts as no settled amount, and the four
        // settlement values then keep their defaults. When the source selects settled titles only,
        // baixado is -1 and the null test alone decides.
        b.semValorBaixado = valor(valorBaixado).isNull() || (baixado >= 0 && texto(baixado) != QLatin1String("S"));
        if (!b.semValorBaixado) {
            b.baixado = d.valorBaixado;
            b.juros = dinheiro(juros);
            b.multa = dinheiro(multa);
            b.desconto = dinheiro(desconto);
        }
        lidos_.push_back(std::move(t));
    }
}

// Resolves the side's pointer to member against the run's configuration. Any index other than 0 or
// 1 yields the discount code.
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

// Gives the account text to test against the chart: the side's reduced-account column if it names
// one, otherwise the very column that is written to the entry.
QString BaixaDeTitulos::contaVerificada(const QSqlRecord& r, bool debito) const
{
    const QString& reduzida = debito ? lado_.reduzidaDebito : lado_.reduzidaCredito;
    return TextoExigido(r, reduzida.isEmpty() ? coluna(debito) : reduzida);
}

// Dropping an error on the worksheet drops only its text: the caller still marks the title as
// failed, so its group is still not posted.
void BaixaDeTitulos::registrar(const TituloLido& t, const QString& mensagem, bool erro)
{
    // The worksheet of provisions lists its titles without their findings.
    if (erro && planilha())
        return;
    const QString linha = LinhaLog(lado_.letra, t.empresa, t.registro, mensagem);
    if (erro)
        run_.RegistrarErro(linha);
    else
        run_.RegistrarLinha(linha);
}

// Returns true when the account has no finding; otherwise logs the finding against the title.
bool BaixaDeTitulos::conferirConta(const TituloLido& t, const QString& conta, const QString& invalida,
                                   const QString& grau, bool pontoFinal)
{
    std::optional<QString> achado;
    if (lado_.contaNoPlano && !run_.Postagem) {
        // Without a posting the run's chart is the one read when it began:
        // an account's finding is worked out once, where thousands of
        // titles name the same few accounts.
        const ContaPedida chave{conta, invalida, grau, pontoFinal};
        auto it = achadosNoPlano_.constFind(chave);
        if (it == achadosNoPlano_.constEnd())
            it = achadosNoPlano_.insert(chave, ContaNoPlano(run_, conta, invalida, grau, pontoFinal));
        achado = *it;
    } else {
        achado = lado_.contaNoPlano ? ContaNoPlano(run_, conta, invalida, grau, pontoFinal)
                                    : ContaOnLine(run_, conta, invalida, grau, pontoFinal);
    }
    if (achado)
        registrar(t, *achado, true);
    return !achado;
}

// Fetches a title's lines, either all of them or only those with a configured code. executar()
// must have chosen the mode beforehand.
QList<QSqlRecord> BaixaDeTitulos::linhas(const TituloLido& t) const
{
    if (!codigosDasLinhas_)
        codigosDasLinhas_.emplace(lado_.pagar, codigos());
    const auto completar = [this](QList<QSqlRecord>& l) { codigosDasLinhas_->completar(l); };
    // The letters 'L' and 'C' keep the results of the two different queries apart in consultas_.
    if (!soLinhasDosCodigos_)
        return consultas_.obter('L', titulos_, *t.linha, SqlLinhasDoTitulo(lado_.pagar, codigos()), {}, completar);
    // An empty query here means that no code is configured, so there is nothing to ask the
    // database.
    if (sqlDosCodigos_.isEmpty())
        return {};
    return consultas_.obter('C', titulos_, *t.linha, sqlDosCodigos_, {}, completar);
}

// Decides once for the whole run, so a single title that needs its items makes every title load
// its full lines. It reads lidos_, which must already be filled.
bool BaixaDeTitulos::linhasSoDosCodigos() const
{
    // A title without a party account books its items, and a history that
    // reads the item reads the title's first one: either needs every line.
    // Otherwise a title's lines count only where they carry the interest,
    // fine and discount codes.
    for (const TituloLido& t : lidos_)
        if (t.partida.isEmpty() || t.partidaVerificada.isEmpty() ||
            HistoricoLeItem(run_.configuracao.modelos, t.historico))
            return false;
    return true;
}

bool BaixaDeTitulos::linhaDoTitulo(const QSqlRecord& linha) const
{
    // For a provision on a side with a cash-basis column, a line counts if its code was found and
    // is not marked "S" there. In the other cases the release column must say "S".
    if (provisao_ && !lado_.colunaRegimeCaixa.isEmpty())
        return !ValorExigido(linha, QStringLiteral("CODIGO_ACHADO")).isNull() &&
               TextoExigido(linha, lado_.colunaRegimeCaixa) != QLatin1String("S");
    return TextoExigido(linha, lado_.colunaLiberacao) == QLatin1String("S");
}

QList<QSqlRecord> BaixaDeTitulos::itens(const TituloLido& t) const
{
    QList<QSqlRecord> out;
    for (const QSqlRecord& linha : linhas(t))
        if (linhaDoTitulo(linha))
            out << linha;
    return out;
}

// Unlike itens(), this does not apply linhaDoTitulo(): a line carrying one of the three codes is
// kept whatever its release mark.
QList<QSqlRecord> BaixaDeTitulos::itensConfigurados(const TituloLido& t) const
{
    QList<QSqlRecord> out;
    for (const QSqlRecord& linha : linhas(t)) {
        const QVariant k = ValorExigido(linha, lado_.colunaCodigo);
        // The null test has to come first: toInt() turns a null into 0, which would match a code
        // configured as 0.
        if (!k.isNull() && (k.toInt() == codigo(0) || k.toInt() == codigo(1) || k.toInt() == codigo(2)))
            out << linha;
    }
    return out;
}

// Both verificar() and the posting steps call this, in any order; the flag makes the later calls
// return at once, with the same amounts.
void BaixaDeTitulos::lerAcrescimos(TituloLido& t) const
{
    if (t.acrescimosLidos)
        return;
    t.acrescimosLidos = true;
    t.especiais = LinhasConfiguradas(itensConfigurados(t), lado_.colunaCodigo, {codigo(0), codigo(1), codigo(2)},
                                     codigos());
    // A part without a line is worth zero. With a line it is worth the line's total, unless the
    // code's colunaPeloLiquido says "S": then it takes the title's whole value.
    for (std::size_t i = 0; i < 3; ++i)
        t.valores[i] = !t.especiais[i] ? Decimal()
                       : !lado_.colunaPeloLiquido.isEmpty() &&
                               TextoColuna(t.especiais[i]->codigo, lado_.colunaPeloLiquido) == QLatin1String("S")
                           ? t.valoresBaixa.titulo
                           : ValorColuna(t.especiais[i]->linha, "IT_VLRTOTAL");
    // A provision has paid nothing yet, so the title's face value stands in as the amount paid and
    // becomes what the bank line adds up.
    if (provisao_) {
        t.acrescimos = AcrescimosBaixa();
        t.acrescimos.pago = t.valoresBaixa.titulo;
    } else {
        t.acrescimos = AcrescimosDaBaixa(t.valoresBaixa, t.valores);
    }
}

// Reports in two ways: the return value is false if some item has no account at all, while ok is
// cleared for an invalid account or cost centre. The caller answers the first with the message
// about the blank party account.
bool BaixaDeTitulos::verificarItens(const TituloLido& t, bool& ok)
{
    bool semConta = false;
    for (const QSqlRecord& item : itens(t)) {
        const int sinal = DinheiroExigido(item, "IT_VLRTOTAL").sign();
        // The sign picks the side. With acrescimoNoDebito set, an item of 80 reads the debit
        // account and one of -80 the credit account; with it unset they swap. A total of 0 reads
        // the debit account in both cases.
        const bool debito = lado_.acrescimoNoDebito ? sinal >= 0 : sinal <= 0;
        const QString conta = TextoExigido(item, coluna(debito));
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
        // Cost centres are looked at only when posting On-Line, and PostagemOnLine() must be
        // tested before run_.Postagem is dereferenced below.
        if (!lado_.rateios || !PostagemOnLine(run_) || configurado(ValorExigido(item, lado_.colunaCodigo).toInt()))
            continue;
        for (const QSqlRecord& r :
             RateiosDoItem(t.empresa, ValorExigido(*t.linha, "TI_REGISTRO"), ValorExigido(item, "IT_REGISTRO"))) {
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

// Goes on after a failure so that the log shows a title's other findings as well, and returns true
// only if nothing failed. It also fills t.acrescimos, hence the non-const title.
bool BaixaDeTitulos::verificar(TituloLido& t)
{
    static const QString bancoInvalido = QString::fromUtf8("Conta Contábil da Conta Corrente inválida."),
                         bancoGrau = QString::fromUtf8("Conta Contábil da Conta Corrente com grau inválido.");
    bool ok = true;
    const QString& banco = t.bancoVerificado;
    if (banco.isEmpty()) {
        registrar(t, QString::fromUtf8("Conta Contábil da Conta Corrente em branco."), true);
        ok = false;
    } else if (!conferirConta(t, banco, bancoInvalido, bancoGrau)) {
        ok = false;
    }
    const QString& partida = t.partidaVerificada;
    if (!partida.isEmpty()) {
        // A party account, when present, replaces the items: they are checked only for a title
        // without one.
        if (!conferirConta(t, partida, lado_.partidaInvalida, lado_.partidaGrau, lado_.partidaPontoFinal))
            ok = false;
    } else if (!planilha() && !verificarItens(t, ok)) {
        // The worksheet of provisions checks no item: a party without
        // account passes there.
        registrar(t, lado_.partidaEmBranco, true);
        ok = false;
    }
    const QList<QSqlRecord> configurados = itensConfigurados(t);
    lerAcrescimos(t);
    const AcrescimosBaixa& extra = t.acrescimos;
    if (!extra.confere) {
        registrar(t, MensagemBaixaNaoConfere(extra, t.valoresBaixa.titulo), true);
        ok = false;
    }
    for (int i = 0; i < 3; ++i) {
        const int cod = codigo(i);
        // What the settlement paid beyond the lines needs its code's account
        // as much as a line of the code does.
        const QString& chave = lado_.colunaCodigo;
        // A code needs an account only if this title uses it, through a line or through an amount
        // paid beyond the lines. An unused code without an account therefore blocks nothing.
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
        // With acrescimoNoDebito set, interest and fine give false != true, so debit, and discount
        // gives true != true, so credit. With it unset the sides swap. linhasDoTitulo() uses the
        // same expression, so the account checked is the one written.
        const bool debito = (i == 2) != lado_.acrescimoNoDebito;
        const QString conta = TextoColuna(*linha, coluna(debito));
        // Blankness is tested on the column that gets written, even where the chart check below
        // reads the reduced account instead.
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
    return ok && ConcluirVerificacao(run_, t.data, t.identificador,
                                     [&](const QString& m, bool erro) { registrar(t, m, erro); });
}

// Builds the five history texts for one side of an entry. An empty optional as descricao means the
// line belongs to no item, and codigo is then ignored.
QStringList BaixaDeTitulos::historico(const TituloLido& t, bool debito, const std::optional<QString>& descricao,
                                      int codigo) const
{
    // Works on a copy, so one line's item description and accounting history do not leak into the
    // title's next line.
    DadosHistorico d = t.historico;
    d.descricaoItem = descricao;
    if (descricao)
        if (const auto c = codigos().localizar(codigo))
            d.historicoContabil = TextoColuna(*c, lado_.colunaHistorico);
    // The item texts were only just added and may bring tags of their own, so the test made while
    // reading the rows is not enough.
    if (d.semColunasDoModelo && ValoresTrazemTags(d))
        CompletarColunasDoModelo(d, lado_.pagar);
    QStringList linhas;
    linhas.reserve(5);
    for (int n = 1; n <= 5; ++n)
        linhas << MontarHistorico(ModeloHistorico(run_.configuracao.modelos, n, debito, !debito, lado_.lado), d);
    return linhas;
}

void BaixaDeTitulos::acrescentar(const TituloLido& t, bool debito, const QString& conta, const Decimal& valor,
                                 const QStringList& historicos, bool outroLadoBranco, const QString& centro)
{
    LinhaLancamento l;
    l.centro = centro;
    l.debito = debito;
    l.conta = conta;
    l.valor = valor;
    l.historicos = historicos;
    l.historico = TextoHistorico(run_.ModoSaida, historicos);
    l.identificador = t.identificador;
    // The document number is filled only for the output layout that takes it and for the
    // worksheet, which prints it; elsewhere it stays empty.
    l.documento = run_.ModoSaida == TextoLayout2 || planilha() ? t.registro : QString();
    l.data = t.data;
    l.outroLadoBranco = outroLadoBranco;
    lote_.acrescentar(l);
}

// Adds a title's lines to the batch in a fixed order: reversal of an earlier entry, the title's
// own lines, the configured code lines, then what was paid beyond them.
void BaixaDeTitulos::linhasDoTitulo(TituloLido& t)
{
    // A settlement integrated in another month and made again since: what
    // is left of that entry is undone in this one.
    if (!provisao_)
        for (const LinhaLancamento& l :
             LinhasDoEstorno(EstornoAnterior(run_, t.data, t.identificador), run_.ModoSaida, t.data))
            lote_.acrescentar(l);
    // The interest, fine and discount lines, each from its code's account.
    lerAcrescimos(t);
    const auto& especiais = t.especiais;
    const auto& valores = t.valores;
    // Only parts that have a line are summed here. Amounts paid beyond the lines are left to
    // linhasDaBaixa(), so they do not alter the title's own value.
    Decimal acrescimos, descontos;
    for (std::size_t i = 0; i < 3; ++i)
        if (especiais[i])
            (i == 2 ? descontos : acrescimos) += valores[i];
    const Decimal proprio = ValorProprioTitulo(t.valoresBaixa.titulo, acrescimos, descontos);
    // On such a side, a title whose own value is zero loses its code lines as well, but
    // linhasDaBaixa() still runs for it.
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
    linhasDaBaixa(t);
}

void BaixaDeTitulos::linhasDaBaixa(TituloLido& t)
{
    // What the settlement paid beyond the title (interest, fine) or was let
    // off (discount), on the configured codes' accounts: the bank row takes
    // the amount paid, so the entry balances with the bank's movement.
    lerAcrescimos(t);
    for (std::size_t i = 0; i < 3; ++i) {
        const Decimal v = t.acrescimos.valores[i];
        const int cod = codigo(int(i));
        const auto linha = codigos().localizar(cod);
        if (v.isZero() || !linha)
            continue;
        // A part below what the lines carried goes to the other side.
        const bool lado = (i == 2) != lado_.acrescimoNoDebito;
        // With acrescimoNoDebito set, interest of 5 is a debit of 5, while interest of -5 becomes
        // a credit of 5: the amount is written without sign. The history keeps the part's usual
        // side, and extraNaContaDoLado decides whether the account follows the flipped side.
        const bool debito = v.sign() > 0 ? lado : !lado;
        acrescentar(t, debito, TextoColuna(*linha, coluna(lado_.extraNaContaDoLado ? debito : lado)), v.abs(),
                    historico(t, lado, std::nullopt, cod), lado_.acrescimosOutroLadoBranco && i != 2);
    }
}

// Closes the current run with the account and history of its last title. total keeps its sign,
// since that sign decides the side of the bank line.
void BaixaDeTitulos::fecharLote(const TituloLido& ultimo, const QDate& data, const Decimal& total, bool mudanca,
                                bool semBanco)
{
    LinhaLancamento banco;
    // The bank takes the other side of the interest; a negative run moves
    // the money the other way.
    const bool ladoBanco = !lado_.acrescimoNoDebito;
    // With acrescimoNoDebito set, a total of 100 credits the bank with 100 and a total of -100
    // debits it with 100. The history above the line's side change still uses ladoBanco.
    banco.debito = total.sign() >= 0 ? ladoBanco : !ladoBanco;
    banco.conta = ultimo.contaBanco;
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
    // A write error concerns the whole batch, but is logged under its last title.
    lote_.gravar(numero_, [&](const QString& erro) { registrar(ultimo, erro, true); });
}

void BaixaDeTitulos::fecharOuDescartar(const TituloLido& ultimo, const QDate& data, const Decimal& total,
                                       bool mudanca)
{
    // A run of nothing writes nothing. A run whose titles add up to 0 moves
    // no money: its lines are checked and written without a bank row. Any
    // other run closes with its bank row.
    if (total.isZero() && lote_.vazio())
        lote_.descartar();
    else
        fecharLote(ultimo, data, total, mudanca, total.isZero());
}

// Posts titles inicio up to, but not including, fim, all of them already checked. For one bank
// with 100 and 50 on one day and 30 on the next, it closes a run of 150 and then one of 30.
void BaixaDeTitulos::postarGrupo(qsizetype inicio, qsizetype fim)
{
    // The first group change in executar() asks for the range 0 to 0, which must write nothing.
    if (inicio >= fim)
        return;
    Decimal total;
    bool temTitulo = false;
    numero_.clear();
    QDate dataLote = lidos_[std::size_t(inicio)].data;
    QString codigoBanco = lidos_[std::size_t(inicio)].codigoBanco;
    for (qsizetype j = inicio; j < fim; ++j) {
        TituloLido& t = lidos_[std::size_t(j)];
        if (temTitulo) {
            // Another bank account or another day closes the run.
            const TituloLido& anterior = lidos_[std::size_t(j - 1)];
            // The comparison comes before the current title is added, so the lines and total being
            // closed belong to the earlier titles alone.
            const bool outroBanco = t.codigoBanco != codigoBanco;
            if (outroBanco && lado_.trocaDeBancoComoFim) {
                fecharOuDescartar(anterior, dataLote, total, lado_.mudancaOutroLadoBranco);
                total = Decimal();
                numero_.clear();
            } else if (outroBanco || t.data != dataLote) {
                // This close is unconditional: unlike fecharOuDescartar(), it does not look at
                // whether the total is zero.
                fecharLote(anterior, dataLote, total, lado_.mudancaOutroLadoBranco);
                total = Decimal();
                if (outroBanco)
                    numero_.clear();
            }
        }
        lerAcrescimos(t);
        // Sums the amount paid, not the title's value, so interest, fine and discount settled
        // beyond the title reach the bank line too.
        total += t.acrescimos.pago;
        temTitulo = true;
        // Must run before dataLote is updated below, as it detects the new day. A bank change has
        // emptied numero_, so that case takes the new title's number as well; otherwise the run
        // keeps the number it has.
        if (numero_.isEmpty() || t.data != dataLote)
            numero_ = t.numero;
        linhasDoTitulo(t);
        dataLote = t.data;
        codigoBanco = t.codigoBanco;
    }
    if (temTitulo)
        fecharOuDescartar(lidos_[std::size_t(fim - 1)], dataLote, total, false);
    // Leaves the batch empty, so no line can slip into the next group.
    lote_.descartar();
}

// The order of the first steps matters: the rows decide which lines are needed, and that choice
// must stand before the first check queries any line.
void BaixaDeTitulos::executar()
{
    lerTitulos();
    soLinhasDosCodigos_ = linhasSoDosCodigos();
    sqlDosCodigos_.clear();
    if (soLinhasDosCodigos_) {
        QList<int> configurados;
        // Codes left at zero are skipped, and one code configured for two parts enters the query
        // once.
        for (int i = 0; i < 3; ++i)
            if (codigo(i) > 0 && !configurados.contains(codigo(i)))
                configurados << codigo(i);
        // No code configured: no line counts.
        if (!configurados.isEmpty())
            sqlDosCodigos_ = SqlLinhasDoTitulo(lado_.pagar, codigos(), configurados);
    }
    ProgressoIntegracao& progresso = run_.progresso();
    const qsizetype quantos = qsizetype(lidos_.size());
    qsizetype inicioGrupo = 0;
    QString chaveGrupo;
    bool grupoOk = true;
    for (qsizetype i = 0; i < quantos; ++i) {
        TituloLido& t = lidos_[std::size_t(i)];
        // Only neighbouring rows are compared, so the statement must arrive sorted by group: a
        // group whose rows are scattered would be posted in pieces.
        if (t.grupo != chaveGrupo) {
            if (grupoOk)
                postarGrupo(inicioGrupo, i);
            // Clears the stored lines only after posting, because posting reads the lines of the
            // group just finished.
            consultas_.limpar();
            inicioGrupo = i;
            chaveGrupo = t.grupo;
            grupoOk = true;
        }
        // Checking goes on after a failure, so the log covers the rest of the group even though it
        // will not be posted.
        if (!verificar(t))
            grupoOk = false;
        progresso.avanco();
    }
    // No later title triggers the last group, so it is posted here.
    if (grupoOk && quantos > 0)
        postarGrupo(inicioGrupo, quantos);
}

}  // namespace kv::accounting
