#include "finance/bankfiles/CancelamentoRemessa.h"

#include "db/UnitOfWork.h"
#include "finance/bankfiles/FixedWidthRecord.h"
#include "finance/bankfiles/GravarArquivo.h"
#include "finance/bankfiles/LeituraRetorno.h"
#include "finance/bankfiles/LeiturasRemessa.h"
#include "finance/bankfiles/NumeroArquivo.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/RetornoTitulosPagar.h"

#include <QFileInfo>

#include <stdexcept>

namespace kv::finance::bankfiles {

namespace {

QString loteDono(int lote)
{
    return QStringLiteral("do cabeçalho do lote %1").arg(lote);
}

bool vazio(const QString& s)
{
    return s.trimmed().isEmpty();
}

// What both banks' headers write of the company and the paying account.
struct Identificacao {
    QString banco;  // "033" or "001"
    QString cnpj, convenio, razao;
};

Identificacao identificar(const QString& banco, const EntradaCancelamento& e)
{
    const QString cnpj = e.empresaAtual.EM_CNPJ.trimmed();
    if (cnpj.size() <= 13)
        throw RemessaErro::erro(QStringLiteral("O CNPJ da empresa selecionada é inválido."));
    return {banco, Cnpj15(cnpj).mid(1, 14), e.conta.CT_CODEMPRESABANCO, e.empresaAtual.EM_RAZAO};
}

QString cabecalhoArquivo(const Identificacao& id, const QList<CampoRegistro>& conta, const QString& nomeBanco,
                         const EntradaCancelamento& e, const QList<CampoRegistro>& fim)
{
    QList<CampoRegistro> c{campoN(1, 3, id.banco), campoN(4, 7, "0000"), campoN(8, 8, "0"), campoA(9, 17, {}),
                           campoN(18, 18, "2"), campoN(19, 32, id.cnpj, "CNPJ")};
    c << conta;
    c << campoA(73, 102, id.razao) << campoA(103, 132, nomeBanco) << campoA(133, 142, {}) << campoN(143, 143, "1")
      << campoN(144, 151, dataRemessa(e.agora.date()))
      << campoN(152, 157, e.agora.time().toString(QStringLiteral("HHmmss")))
      << campoN(158, 163, QString::number(e.numeroArquivo), "Número do arquivo") << campoN(164, 166, "030")
      << campoN(167, 171, "00000");
    c << fim;
    return montarRegistro(c, kDonoCabecalhoArquivo);
}

QString cabecalhoLote(const Identificacao& id, int lote, const QString& forma, const QList<CampoRegistro>& conta,
                      const QList<CampoRegistro>& fim)
{
    QList<CampoRegistro> c{campoN(1, 3, id.banco),  campoN(4, 7, QString::number(lote)), campoN(8, 8, "1"),
                           campoA(9, 9, "C"),       campoN(10, 11, "20"), campoN(12, 13, forma),
                           campoN(14, 16, "020"),   campoA(17, 17, {}),   campoN(18, 18, "2"),
                           campoN(19, 32, id.cnpj, "CNPJ")};
    c << conta << campoA(73, 102, id.razao) << fim;
    return montarRegistro(c, loteDono(lote));
}

// The segment J of an exclusion: movement 9, the instruction of the bank.
QString segmentoJ(const Identificacao& id, int lote, int sequencia, const TituloCancelamento& r,
                  const QString& instrucao, const QString& bancoBoleto, const QList<CampoRegistro>& fim)
{
    const TituloVisao& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString& linha = r.Cod_barra;
    QList<CampoRegistro> c{
        campoN(1, 3, id.banco), campoN(4, 7, QString::number(lote)), campoN(8, 8, "3"),
        campoN(9, 13, QString::number(sequencia)), campoA(14, 14, "J"), campoN(15, 15, "9"),
        campoN(16, 17, instrucao), campoN(18, 20, bancoBoleto, "Banco do código de barras"), campoN(21, 21, "9"),
        campoN(22, 22, DigitoCodigoBarras(linha), "Dígito do código de barras"),
        campoN(23, 36, FatorValorCodigoBarras(linha), "Fator e valor do código de barras"),
        campoN(37, 61, CampoLivreCodigoBarras(linha), "Campo livre do código de barras"),
        campoA(62, 91, t.FO_RAZAO), campoN(92, 99, dataRemessa(t.TI_DTAVENCIMENTO)),
        campoN(100, 114, digitosValor(t.TI_VLRTITULO, "Valor", dono), "Valor"),
        campoN(115, 129, digitosValor(t.TI_VLRDESCONTO, "Desconto", dono), "Desconto"),
        campoN(130, 144, digitosValor(t.TI_VLRMULTA, "Multa", dono), "Multa"),
        campoN(145, 152, dataRemessa(t.TI_DTAVENCIMENTO)),
        campoN(153, 167, digitosValor(t.TI_VLRTITULO, "Valor pago", dono), "Valor pago"), campoZeros(168, 182),
        campoInteiro(183, 202, QString::number(t.TI_REGISTRO), "Título")};
    c << fim;
    return montarRegistro(c, dono);
}

QString trailerLote(const Identificacao& id, int lote, int registros, const Decimal& soma,
                    const QList<CampoRegistro>& fim)
{
    QList<CampoRegistro> c{campoN(1, 3, id.banco), campoN(4, 7, QString::number(lote)), campoN(8, 8, "5"),
                           campoA(9, 17, {}), campoN(18, 23, QString::number(registros), "Registros do lote"),
                           campoN(24, 41, digitosValor(soma, "Soma", {}), "Soma dos valores")};
    c << fim;
    return montarRegistro(c, QStringLiteral("do rodapé do lote %1").arg(lote));
}

QString trailerArquivo(const Identificacao& id, int lotes, int registros)
{
    return montarRegistro({campoN(1, 3, id.banco), campoN(4, 7, "9999"), campoN(8, 8, "9"), campoA(9, 17, {}),
                           campoN(18, 23, QString::number(lotes)),
                           campoN(24, 29, QString::number(registros), "Linhas do arquivo"),
                           campoN(30, 35, "000000"), campoA(36, 240, {})},
                          QStringLiteral("do rodapé do arquivo"));
}

// The two batches of a file in their order: the bank's own boletos, then the
// others; each written only with a title.
struct Lote {
    QString forma;
    QList<const TituloCancelamento*> titulos;
    bool proprio;
};

template <typename Cabecalho, typename Detalhe, typename Trailer>
void escreverLotes(ArquivoGerado& arquivo, const QList<Lote>& lotes, Cabecalho cabecalho, Detalhe detalhe,
                   Trailer trailer)
{
    for (const Lote& l : lotes) {
        if (l.titulos.isEmpty())
            continue;
        const int numero = ++arquivo.lotes;
        arquivo.linhas << cabecalho(numero, l.forma);
        Decimal soma;
        int sequencia = 0;
        for (const TituloCancelamento* r : l.titulos) {
            arquivo.linhas << detalhe(numero, ++sequencia, *r, l.proprio);
            soma += r->titulo.TI_VLRTITULO;
            arquivo.titulosEnviados << r->titulosPagos;
        }
        arquivo.linhas << trailer(numero, sequencia + 2, soma);
    }
}

QList<Lote> separarLotes(const QList<TituloCancelamento>& remessa, const QString& banco, bool semBancoFora)
{
    Lote proprio{QStringLiteral("30"), {}, true}, outros{QStringLiteral("31"), {}, false};
    for (const TituloCancelamento& r : remessa) {
        if (r.cod_banco == banco)
            proprio.titulos << &r;
        else if (!(semBancoFora && vazio(r.cod_banco)))
            outros.titulos << &r;
    }
    return {proprio, outros};
}

void semTitulo(const EntradaCancelamento& e)
{
    if (e.remessa.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Nenhum título selecionado."));
}

void numeroDoArquivo(const EntradaCancelamento& e)
{
    if (e.numeroArquivo == 0)
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o número do arquivo no cadastro do banco."));
}

void fecharArquivo(ArquivoGerado& arquivo, const Identificacao& id)
{
    if (arquivo.lotes == 0)
        throw RemessaErro::aviso(
            QStringLiteral("Nenhum título selecionado tem o banco do boleto no código de barras; nenhum arquivo foi "
                           "gerado."));
    arquivo.linhas << trailerArquivo(id, arquivo.lotes, int(arquivo.linhas.size()) + 1);
}

}  // namespace

QList<TituloCancelamento> CarregarTitulosCancelamento(const QString& caminho)
{
    if (!QFileInfo::exists(caminho))
        throw RemessaErro::aviso(QStringLiteral("Arquivo não encontrado."));
    const QStringList linhas = LerLinhasArquivo(caminho).value_or(QStringList());
    if (linhas.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Arquivo vazio."));
    QList<int> chaves;
    QHash<int, QString> numeroBanco;
    for (int i = 0; i < linhas.size(); ++i) {
        const QString& l = linhas[i];
        if (Posicoes(l, 8, 8) != QLatin1String("3") || Posicoes(l, 14, 14) != QLatin1String("J"))
            continue;
        const int titulo = NumeroTitulo(Posicoes(l, 183, 202), i + 1);
        if (!numeroBanco.contains(titulo)) {
            numeroBanco.insert(titulo, Posicoes(l, 203, 222).trimmed().left(16));
            chaves << titulo;
        }
    }
    const QHash<int, TituloVisao> titulos = TitulosDaVisao(chaves);
    QList<TituloCancelamento> lista;
    for (const int chave : chaves) {
        const auto t = titulos.constFind(chave);
        if (t == titulos.constEnd())
            continue;
        TituloCancelamento r;
        r.titulo = *t;
        r.Cod_barra = t->TI_CODBARRA;
        r.cod_banco = r.Cod_barra.left(3);
        r.NumeroAtribBAnco = numeroBanco.value(chave);
        r.titulosPagos = {chave};
        lista << r;
    }
    if (lista.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Títulos não encontrados."));
    return lista;
}

QList<TituloCancelamento> PrepararTitulos(const QList<TituloCancelamento>& titulos)
{
    QList<TituloCancelamento> rem;
    for (const TituloCancelamento& t : titulos) {
        if (t.Cancelar != QLatin1String("S"))
            continue;
        bool unido = false;
        if (!vazio(t.Cod_barra))
            for (TituloCancelamento& r : rem)
                if (r.Cod_barra == t.Cod_barra) {
                    r.titulo.TI_VLRTITULO += t.titulo.TI_VLRTITULO;
                    r.titulosPagos << t.titulo.TI_REGISTRO;
                    unido = true;
                    break;
                }
        if (!unido) {
            rem << t;
            rem.last().titulosPagos = {t.titulo.TI_REGISTRO};
        }
    }
    return rem;
}

ArquivoGerado GerarCancelamento033(const EntradaCancelamento& e)
{
    semTitulo(e);
    const Identificacao id = identificar(QStringLiteral("033"), e);
    const ContaPagadora& c = e.conta;
    if (vazio(c.CT_AGENCIA))
        throw RemessaErro::erro(QStringLiteral("Código da agência inválido."));
    const QString agencia =
        QString::number(InteiroOuErro(c.CT_AGENCIA, QStringLiteral("Código da agência inválido.")));
    if (InteiroOu(c.CT_CONTA, 0) == 0)
        throw RemessaErro::erro(QStringLiteral("Número da conta inválido."));
    if (vazio(c.CT_DIG))
        throw RemessaErro::erro(QStringLiteral("Digito da conta inválido."));
    numeroDoArquivo(e);

    const QList<CampoRegistro> conta{campoA(33, 52, id.convenio.left(20)), campoN(53, 56, agencia, "Agência"),
                                     campoA(57, 58, c.CT_CONTA.mid(2, 2)), campoA(59, 64, c.CT_CONTA.mid(4, 6)),
                                     campoInteiro(65, 65, c.CT_DIG.trimmed(), "Dígito da conta"),
                                     campoA(66, 72, {})};
    ArquivoGerado arquivo;
    arquivo.linhas << cabecalhoArquivo(id, conta, QStringLiteral("BANESPA"), e, {campoA(172, 240, {})});
    escreverLotes(
        arquivo, separarLotes(e.remessa, id.banco, false),
        [&](int lote, const QString& forma) { return cabecalhoLote(id, lote, forma, conta, {campoA(103, 240, {})}); },
        [&](int lote, int seq, const TituloCancelamento& r, bool proprio) {
            return segmentoJ(id, lote, seq, r, QStringLiteral("99"), proprio ? id.banco : r.cod_banco.trimmed(),
                             {campoA(203, 222, r.NumeroAtribBAnco.trimmed().left(16)), campoA(223, 240, {})});
        },
        [&](int lote, int registros, const Decimal& soma) {
            return trailerLote(id, lote, registros, soma, {campoZeros(42, 59), campoA(60, 240, {})});
        });
    fecharArquivo(arquivo, id);
    return arquivo;
}

ArquivoGerado GerarCancelamento001(const EntradaCancelamento& e)
{
    semTitulo(e);
    const Identificacao id = identificar(QStringLiteral("001"), e);
    const ContaPagadora& c = e.conta;
    if (vazio(c.CT_CODEMPRESABANCO))
        throw RemessaErro::aviso(QStringLiteral(
            "Favor preencher o código de convenio da empresa, ?com o banco, no cadastro de conta corrente."));
    if (vazio(c.CT_AGENCIA))
        throw RemessaErro::erro(QStringLiteral("Código da agência inválido."));
    if (vazio(c.CT_AGENCIADIG))
        throw RemessaErro::erro(QStringLiteral("Digito da agência inválido."));
    if (vazio(c.CT_CONTA))
        throw RemessaErro::erro(QStringLiteral("Número da conta inválido."));
    if (vazio(c.CT_DIG))
        throw RemessaErro::erro(QStringLiteral("Digito da conta inválido."));
    numeroDoArquivo(e);
    const QString agencia =
        QString::number(InteiroOuErro(c.CT_AGENCIA, QStringLiteral("Código da agência inválido.")));
    const QString numeroConta =
        QString::number(InteiroOuErro(c.CT_CONTA, QStringLiteral("Número da conta inválido.")));

    const QList<CampoRegistro> conta{campoInteiro(33, 52, id.convenio.trimmed(), "Convênio"),
                                     campoN(53, 57, agencia, "Agência"),
                                     campoInteiro(58, 58, c.CT_AGENCIADIG.trimmed(), "Dígito da agência"),
                                     campoN(59, 70, numeroConta, "Conta"),
                                     campoInteiro(71, 71, c.CT_DIG.trimmed(), "Dígito da conta"), campoA(72, 72, {})};
    const EmpresaRemessa& em = e.empresaAtual;
    const qint64 numero = InteiroOu(em.EM_NUMERO, -1);
    const QList<CampoRegistro> endereco{
        campoA(103, 142, {}),
        campoA(143, 172, em.EM_ENDERECO),
        campoN(173, 177, numero >= 0 ? QString::number(numero) : QStringLiteral("0"), "Número do endereço"),
        campoA(178, 192, em.EM_COMPLEMENTO),
        campoA(193, 212, em.EM_CIDADE),
        campoA(213, 217, em.EM_CEP.left(5)),
        campoA(218, 220, em.EM_CEP.mid(5, 3)),
        campoA(221, 222, em.EM_ESTADO),
        campoA(223, 240, {})};
    ArquivoGerado arquivo;
    arquivo.linhas << cabecalhoArquivo(id, conta, QStringLiteral("BANCO DO BRASIL"), e,
                                       {campoA(172, 225, {}), campoN(226, 228, "000"), campoA(229, 240, {})});
    escreverLotes(
        arquivo, separarLotes(e.remessa, id.banco, true),
        [&](int lote, const QString& forma) { return cabecalhoLote(id, lote, forma, conta, endereco); },
        [&](int lote, int seq, const TituloCancelamento& r, bool proprio) {
            return segmentoJ(id, lote, seq, r, QStringLiteral("00"),
                             proprio ? id.banco : QString::number(InteiroOu(r.cod_banco, 0)), {campoA(203, 240, {})});
        },
        [&](int lote, int registros, const Decimal& soma) {
            return trailerLote(id, lote, registros, soma, {campoA(42, 240, {})});
        });
    fecharArquivo(arquivo, id);
    return arquivo;
}

QString NomeCancelamento(const QDateTime& agora)
{
    return QStringLiteral("C") + agora.toString(QStringLiteral("yyyyMMddHHmm"));
}

CancelamentoRemessa::CancelamentoRemessa(QList<TituloCancelamento> titulos, ContaPagadora conta,
                                         EmpresaRemessa empresaAtual)
    : titulos_(std::move(titulos)), conta_(std::move(conta)), empresa_(std::move(empresaAtual))
{
}

void CancelamentoRemessa::preparar()
{
    if (titulos_.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Não existem títulos para cancelamento."));
    bool marcado = false;
    for (const TituloCancelamento& t : titulos_)
        marcado = marcado || t.Cancelar == QLatin1String("S");
    if (!marcado)
        throw RemessaErro::aviso(QStringLiteral("Nenhum título selecionado para cancelamento."));
    remessa_ = PrepararTitulos(titulos_);
    numeroLido_ = NumeroArquivoBanco(conta_.BC_CODIGO);
    gerado_ = false;
}

const ArquivoGerado& CancelamentoRemessa::gerar(const QString& numeroConfirmado, const QDateTime& agora)
{
    if (conta_.BC_CODIGO != 1 && conta_.BC_CODIGO != 33)
        throw std::logic_error("the cancellation file is written for banks 001 and 033 only");
    numeroUsado_ = pedeNumero() ? NumeroDigitado(numeroConfirmado) : numeroLido_;
    EntradaCancelamento e;
    e.remessa = remessa_;
    e.conta = conta_;
    e.empresaAtual = empresa_;
    e.numeroArquivo = numeroUsado_;
    e.agora = agora;
    arquivo_ = conta_.BC_CODIGO == 1 ? GerarCancelamento001(e) : GerarCancelamento033(e);
    gerado_ = true;
    return arquivo_;
}

void CancelamentoRemessa::gravar(const QString& caminho)
{
    if (!gerado_)
        throw std::logic_error("gravar() before gerar()");
    const QString naoGravado =
        QStringLiteral("\rO arquivo %1 não foi gravado e o número do arquivo não mudou.").arg(QFileInfo(caminho).fileName());
    GravarArquivoNaUnidade(
        caminho, arquivo_.linhas,
        [&](db::UnitOfWork& work) { AtualizarNumeroArquivo(work, conta_.BC_CODIGO, numeroLido_, numeroUsado_); },
        naoGravado);
    numeroLido_ = numeroUsado_ + 1;
}

}  // namespace kv::finance::bankfiles
