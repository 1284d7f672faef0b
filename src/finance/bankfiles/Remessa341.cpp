#include "finance/bankfiles/Remessa341.h"

#include "common/Formatting.h"
#include "finance/bankfiles/CamposPagamento.h"
#include "finance/bankfiles/FixedWidthRecord.h"
#include "finance/bankfiles/RemessaErro.h"
#include "finance/bankfiles/ValoresPagamento.h"
#include "finance/bankfiles/TributosTitulo.h"

#include <utility>

namespace kv::finance::bankfiles {

namespace {

const QString kBanco341 = QStringLiteral("341");

// What every header names: the paying company and account.
struct Identificacao341 {
    QString inscricao;  // "2" for a CNPJ of 14 characters or more, else "1"
    QString cnpj;       // the 14 characters written
    QString agencia, conta, digito, razao;
    EmpresaRemessa endereco;  // the batch headers' address
    QString numeroCasa;       // zero-filled to 5, "00000" when not a number
};

qint64 numeroOuErro(const QString& texto, const QString& mensagem)
{
    bool ok = false;
    const qint64 valor = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw RemessaErro::erro(mensagem);
    return valor;
}

Identificacao341 identificar341(const EntradaRemessa& e)
{
    const ContaPagadora& c = e.conta;
    if (c.CT_CODEMPRESABANCO.trimmed().isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o código de convênio da empresa, ?com o banco, "
                                                "no cadastro de conta corrente."));
    if (c.CT_AGENCIA.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Código da agência inválido."));
    if (c.CT_CONTA.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Número da conta inválido."));
    if (c.CT_DIG.trimmed().isEmpty())
        throw RemessaErro::erro(QStringLiteral("Digito da conta inválido."));
    if (e.numeroArquivo == 0)
        throw RemessaErro::aviso(QStringLiteral("Favor preencher o número do arquivo no cadastro do banco."));
    const bool daConta = !c.CECODEMP.trimmed().isEmpty();
    Identificacao341 id;
    id.inscricao = e.empresaAtual.EM_CNPJ.trimmed().size() >= 14 ? QStringLiteral("2") : QStringLiteral("1");
    id.cnpj = CnpjDaEmpresaVerificado(daConta ? c.empresa.EM_CNPJ : e.empresaAtual.EM_CNPJ);
    id.agencia = QString::number(numeroOuErro(c.CT_AGENCIA, QStringLiteral("Código da agência inválido.")));
    id.conta = QString::number(numeroOuErro(c.CT_CONTA, QStringLiteral("Número da conta inválido.")));
    id.digito = c.CT_DIG.trimmed().left(1);
    id.razao = daConta ? c.empresa.EM_RAZAO : e.empresaAtual.EM_RAZAO;
    id.endereco = daConta ? c.empresa : e.empresaAtual;
    id.numeroCasa = StrZero(qMax<qint64>(0, InteiroOu(c.empresa.EM_NUMERO, 0)), 5);
    return id;
}

QString valor(const Decimal& v, const QString& nome, const QString& dono)
{
    return digitosValor(v, nome, dono);
}

QString data(const QDate& d)
{
    return dataRemessa(d);
}

QList<CampoRegistro> inicioDetalhe341(int lote, int sequencia, const QString& segmento)
{
    return {campoN(1, 3, kBanco341), campoN(4, 7, QString::number(lote)), campoN(8, 8, "3"),
            campoN(9, 13, QString::number(sequencia), "Sequência"), campoA(14, 14, segmento)};
}

QString cabecalhoArquivo341(const EntradaRemessa& e, const Identificacao341& id)
{
    return montarRegistro({campoN(1, 3, kBanco341), campoN(4, 7, "0000"), campoN(8, 8, "0"), campoA(9, 14, {}),
                           campoN(15, 17, "080"), campoN(18, 18, id.inscricao), campoA(19, 32, id.cnpj),
                           campoA(33, 52, {}), campoN(53, 57, id.agencia, "Agência"), campoA(58, 58, {}),
                           campoN(59, 70, id.conta, "Conta"), campoA(71, 71, {}), campoA(72, 72, id.digito),
                           campoA(73, 102, id.razao), campoA(103, 132, "BANCO ITAU S/A"), campoA(133, 142, {}),
                           campoN(143, 143, "1"), campoN(144, 151, data(e.agora.date())),
                           campoN(152, 157, e.agora.time().toString(QStringLiteral("HHmmss"))),
                           campoN(158, 166, "000000000"), campoN(167, 171, "00000"), campoA(172, 240, {})},
                          QStringLiteral("do cabeçalho do arquivo"));
}

QString cabecalhoLote341(int lote, const QString& servico, const QString& forma, const QString& layout,
                         const Identificacao341& id)
{
    const EmpresaRemessa& em = id.endereco;
    return montarRegistro(
        {campoN(1, 3, kBanco341), campoN(4, 7, QString::number(lote)), campoN(8, 8, "1"), campoA(9, 9, "C"),
         campoN(10, 11, servico), campoN(12, 13, forma), campoN(14, 16, layout), campoA(17, 17, {}),
         campoN(18, 18, id.inscricao), campoA(19, 32, id.cnpj), campoA(33, 52, {}),
         campoN(53, 57, id.agencia, "Agência"), campoA(58, 58, {}), campoN(59, 70, id.conta, "Conta"),
         campoA(71, 71, {}), campoA(72, 72, id.digito), campoA(73, 102, id.razao), campoA(103, 142, {}),
         campoA(143, 172, em.EM_ENDERECO), campoN(173, 177, id.numeroCasa, "Número do endereço"),
         campoA(178, 192, em.EM_COMPLEMENTO), campoA(193, 212, em.EM_CIDADE), campoA(213, 220, em.EM_CEP),
         campoA(221, 222, em.EM_ESTADO), campoA(223, 240, {})},
        QStringLiteral("do cabeçalho do lote %1").arg(lote));
}

// The payee's CPF or CNPJ is a number of 14 digits at the bank: a CPF's
// eleven go right-aligned behind zeros, never left-aligned behind blanks,
// which the bank would read as another number.
QString inscricaoFavorecido(const TituloRemessa& t)
{
    QString d = DocumentoVerificado(t.FO_CNPJ, QStringLiteral("do titular da conta do título %1").arg(t.TI_REGISTRO));
    if (d.size() == 15)
        d = d.mid(1);
    return d;
}

QString segmentoA341(int lote, int sequencia, const TituloEnvio& r)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString banco = CodigoBanco3(t.cod_banco);
    const QString agencia = NumeroDoCampo(t.FB_AGENCIA, QStringLiteral("Agência"), dono);
    const QString conta = NumeroDoCampo(t.FB_CONTA, QStringLiteral("Conta"), dono);
    const QString digito = NumeroDoCampo(t.FB_CONTADIG, QStringLiteral("Dígito da conta"), dono);
    NumeroDoCampo(t.FB_AGENCIADIG, QStringLiteral("Dígito da agência"), dono);
    QList<CampoRegistro> campos = inicioDetalhe341(lote, sequencia, QStringLiteral("A"));
    campos << QList<CampoRegistro>{campoN(15, 17, "000"), campoN(18, 20, "000"),
                                   campoInteiro(21, 23, banco, "Banco")};
    if (banco == kBanco341)
        campos << QList<CampoRegistro>{campoN(24, 24, "0"), campoN(25, 28, agencia, "Agência"), campoA(29, 29, {}),
                                       campoN(30, 36, "0000000"), campoN(37, 41, conta, "Conta"), campoA(42, 42, {}),
                                       campoN(43, 43, digito, "Dígito da conta")};
    else
        campos << QList<CampoRegistro>{campoN(24, 28, agencia, "Agência"), campoA(29, 29, {}),
                                       campoN(30, 41, conta, "Conta"), campoA(42, 42, {}),
                                       campoN(43, 43, digito, "Dígito da conta")};
    // A credit transfers what the title keeps to pay, its fine and interest
    // added and its discount taken off.
    const Decimal pago = ValoresDoPagamento(t).pago;
    campos << QList<CampoRegistro>{
        campoA(44, 73, t.FO_RAZAO), campoInteiro(74, 93, QString::number(t.TI_REGISTRO), "Título"),
        campoN(94, 101, data(t.TI_DTAVENCIMENTO)), campoN(102, 104, "009"), campoZeros(105, 119),
        campoN(120, 134, valor(pago, "Valor do pagamento", dono), "Valor do pagamento"), campoZeros(135, 149),
        campoA(150, 154, {}), campoN(155, 162, data(t.TI_DTAVENCIMENTO)),
        campoN(163, 177, valor(t.TI_VLRTITULO, "Valor", dono), "Valor"), campoA(178, 203, {}),
        campoN(204, 217, inscricaoFavorecido(t), "CNPJ do favorecido"), campoA(218, 219, {}),
        campoN(220, 224, "00010"), campoA(225, 229, {}), campoN(230, 230, "0"), campoA(231, 240, {})};
    return montarRegistro(campos, dono);
}

// Segment J of the SISPAG layout (file version 080, batch 040): face value
// 100-114, discount 115-129, interest and fine 130-144, payment date 145-152,
// amount paid 153-167, the company's number 183-202.
QString segmentoJ341(int lote, int sequencia, const TituloEnvio& r)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString linha = t.Cod_barra.trimmed();
    const ValoresPagamento v = ValoresDoPagamento(t);
    QList<CampoRegistro> campos = inicioDetalhe341(lote, sequencia, QStringLiteral("J"));
    campos << QList<CampoRegistro>{
        campoN(15, 17, "000"), campoA(18, 20, ParteLinha(linha, 1, 3)), campoA(21, 21, ParteLinha(linha, 4, 1)),
        campoA(22, 22, ParteLinha(linha, 33, 1)), campoA(23, 26, ParteLinha(linha, 34, 4)),
        campoA(27, 36, ParteLinha(linha, 38, 10)),
        campoA(37, 61, ParteLinha(linha, 5, 5) + ParteLinha(linha, 11, 10) + ParteLinha(linha, 22, 10)),
        campoA(62, 91, t.FO_RAZAO), campoN(92, 99, data(t.TI_DTAVENCIMENTO)),
        campoN(100, 114, valor(v.nominal, "Valor nominal", dono), "Valor nominal"),
        campoN(115, 129, valor(v.desconto, "Desconto", dono), "Desconto"),
        campoN(130, 144, valor(v.acrescimos, "Mora e multa", dono), "Mora e multa"),
        campoN(145, 152, data(t.TI_DTAVENCIMENTO)), campoN(153, 167, valor(v.pago, "Valor pago", dono), "Valor pago"),
        campoZeros(168, 182), campoInteiro(183, 202, QString::number(t.TI_REGISTRO), "Título"),
        campoA(203, 240, {})};
    return montarRegistro(campos, dono);
}

QString segmentoO341(int lote, int sequencia, const TituloEnvio& r)
{
    const TituloRemessa& t = r.titulo;
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    QList<CampoRegistro> campos = inicioDetalhe341(lote, sequencia, QStringLiteral("O"));
    campos << QList<CampoRegistro>{
        campoN(15, 17, "000"), campoA(18, 65, t.Cod_barra.trimmed()), campoA(66, 95, t.FO_RAZAO),
        campoN(96, 103, data(t.TI_DTAVENCIMENTO)), campoA(104, 106, "REA"), campoZeros(107, 121),
        campoN(122, 136, valor(t.TI_VLRTITULO, "Valor", dono), "Valor"), campoN(137, 144, data(t.TI_DTAVENCIMENTO)),
        campoZeros(145, 159), campoZeros(160, 174), campoInteiro(175, 194, QString::number(t.TI_REGISTRO), "Título"),
        campoA(195, 240, {})};
    return montarRegistro(campos, dono);
}

// Positions 18 to 195 of a tax title's segment N.
QList<CampoRegistro> camposTributo(Lote341 lote, const TituloRemessa& t, const TributosTitulo& tr,
                                   const Identificacao341& id, const EmpresaRemessa& empresaConta)
{
    const QString dono = DonoTitulo(t.TI_REGISTRO);
    const QString titulo = valor(t.TI_VLRTITULO, "Valor", dono);
    const QString multa = valor(t.TI_VLRMULTA, "Multa", dono);
    const QString juros = valor(t.TI_VLRJUROS, "Juros", dono);
    const QString total = valor(t.TI_VLRTITULO + t.TI_VLRMULTA + t.TI_VLRJUROS, "Total", dono);
    const QString vencimento = data(t.TI_DTAVENCIMENTO);
    const QString codigo = tr.CODPAGTODARF.trimmed();
    switch (lote) {
    case Lote341::DarfNormal:
        return {campoN(18, 19, "02"), campoInteiro(20, 23, codigo, "Código de pagamento"),
                campoN(24, 24, id.inscricao), campoA(25, 38, id.cnpj), campoN(39, 46, data(t.TI_DTAEMISSAO)),
                campoA(47, 63, tr.REFERENCIA), campoN(64, 77, titulo, "Valor"), campoN(78, 91, multa, "Multa"),
                campoN(92, 105, juros, "Juros"), campoN(106, 119, total, "Total"), campoN(120, 127, vencimento),
                campoN(128, 135, vencimento), campoA(136, 165, {}), campoA(166, 195, t.FO_RAZAO)};
    case Lote341::Gps:
        return {campoN(18, 19, "01"), campoInteiro(20, 23, codigo, "Código de pagamento"),
                campoA(24, 29, tr.COMPETENCIA), campoA(30, 43, id.cnpj), campoN(44, 57, titulo, "Valor"),
                campoZeros(58, 71), campoZeros(72, 85), campoN(86, 99, titulo, "Valor"),
                campoN(100, 107, vencimento), campoA(108, 165, {}), campoA(166, 195, t.FO_RAZAO)};
    case Lote341::DarfSimples:
        return {campoN(18, 19, "03"), campoInteiro(20, 23, codigo, "Código de pagamento"),
                campoN(24, 24, id.inscricao), campoA(25, 38, id.cnpj), campoN(39, 46, data(t.TI_DTAEMISSAO)),
                campoZeros(47, 55), campoZeros(56, 59), campoA(60, 63, {}), campoN(64, 77, titulo, "Valor"),
                campoN(78, 91, multa, "Multa"), campoN(92, 105, juros, "Juros"), campoN(106, 119, total, "Total"),
                campoN(120, 127, vencimento), campoN(128, 135, vencimento), campoA(136, 165, {}),
                campoA(166, 195, t.FO_RAZAO)};
    case Lote341::Gare: {
        QString inscricao = empresaConta.EM_INSCESTADUAL;
        inscricao.remove(QLatin1Char('.'));
        inscricao.remove(QLatin1Char(','));
        return {campoN(18, 19, "05"), campoInteiro(20, 23, codigo, "Código de pagamento"),
                campoN(24, 24, id.inscricao), campoA(25, 38, id.cnpj), campoA(39, 50, inscricao.trimmed()),
                campoA(51, 63, tr.NUMDIVATIVA), campoA(64, 69, tr.COMPETENCIA), campoA(70, 82, tr.NUMPARCNOTIFICA),
                campoN(83, 96, titulo, "Valor"), campoN(97, 110, juros, "Juros"), campoN(111, 124, multa, "Multa"),
                campoN(125, 138, total, "Total"), campoN(139, 146, vencimento), campoN(147, 154, vencimento),
                campoA(155, 159, empresaConta.EM_CODIGOCNAE), campoA(160, 165, {}), campoA(166, 195, t.FO_RAZAO)};
    }
    default:
        return {};
    }
}

QString segmentoN(int lote, int sequencia, Lote341 tipo, const TituloRemessa& t, const TributosTitulo& tr,
                  const Identificacao341& id, const EmpresaRemessa& empresaConta)
{
    QList<CampoRegistro> campos = inicioDetalhe341(lote, sequencia, QStringLiteral("N"));
    campos << campoN(15, 17, "000");
    campos << camposTributo(tipo, t, tr, id, empresaConta);
    campos << QList<CampoRegistro>{campoInteiro(196, 215, QString::number(t.TI_REGISTRO), "Título"),
                                   campoA(216, 240, {})};
    return montarRegistro(campos, DonoTitulo(t.TI_REGISTRO));
}

QString segmentoB341(int lote, int sequencia, const EmpresaRemessa& em, const Identificacao341& id)
{
    QList<CampoRegistro> campos = inicioDetalhe341(lote, sequencia, QStringLiteral("B"));
    campos << QList<CampoRegistro>{campoA(15, 32, {}),
                                   campoA(33, 62, em.EM_ENDERECO),
                                   campoN(63, 67, id.numeroCasa, "Número do endereço"),
                                   campoA(68, 82, em.EM_COMPLEMENTO),
                                   campoA(83, 97, em.EM_BAIRRO),
                                   campoA(98, 117, em.EM_CIDADE),
                                   campoA(118, 125, em.EM_CEP),
                                   campoA(126, 127, em.EM_ESTADO),
                                   campoA(128, 138, em.EM_TELEFONE),
                                   campoZeros(139, 152),
                                   campoZeros(153, 166),
                                   campoA(167, 240, {})};
    return montarRegistro(campos, QStringLiteral("do segmento B do lote %1").arg(lote));
}

QString segmentoW(int lote, int sequencia, const TituloRemessa& t)
{
    QList<CampoRegistro> campos = inicioDetalhe341(lote, sequencia, QStringLiteral("W"));
    campos << QList<CampoRegistro>{campoA(15, 16, {}), campoA(17, 56, t.Observacao1), campoA(57, 96, t.Observacao2),
                                   campoA(97, 136, t.Observacao3), campoA(137, 176, t.Observacao4),
                                   campoA(177, 240, {})};
    return montarRegistro(campos, DonoTitulo(t.TI_REGISTRO));
}

QList<CampoRegistro> inicioTrailer(int lote, int registros)
{
    return {campoN(1, 3, kBanco341), campoN(4, 7, QString::number(lote)), campoN(8, 8, "5"), campoA(9, 17, {}),
            campoN(18, 23, QString::number(registros), "Registros do lote")};
}

QString trailerLote341(int lote, int registros, const Decimal& soma)
{
    QList<CampoRegistro> campos = inicioTrailer(lote, registros);
    campos << campoN(24, 41, digitosValor(soma, "Soma", {}), "Soma dos valores") << campoA(42, 240, {});
    return montarRegistro(campos, QStringLiteral("do rodapé do lote %1").arg(lote));
}

QString trailerLoteO(int lote, int registros, const Decimal& soma)
{
    QString oitoCasas = soma.rounded(8).toString(8);
    oitoCasas.remove(QLatin1Char('.'));
    QList<CampoRegistro> campos = inicioTrailer(lote, registros);
    campos << campoN(24, 41, digitosValor(soma, "Soma", {}), "Soma dos valores")
           << campoN(42, 56, oitoCasas, "Soma dos valores com oito casas") << campoA(57, 240, {});
    return montarRegistro(campos, QStringLiteral("do rodapé do lote %1").arg(lote));
}

QString trailerLoteTributos(int lote, int registros, const Decimal& soma, const Decimal& acrescimos)
{
    QList<CampoRegistro> campos = inicioTrailer(lote, registros);
    campos << QList<CampoRegistro>{campoN(24, 37, digitosValor(soma, "Soma", {}), "Soma dos valores"),
                                   campoZeros(38, 51),
                                   campoN(52, 65, digitosValor(acrescimos, "Soma", {}), "Soma de multa e juros"),
                                   campoN(66, 79, digitosValor(soma + acrescimos, "Soma", {}), "Soma total"),
                                   campoA(80, 240, {})};
    return montarRegistro(campos, QStringLiteral("do rodapé do lote %1").arg(lote));
}

// One batch of the file as it is written: which rows, under what form.
struct LoteEscrito {
    Lote341 lote;
    const char* forma;
};

const LoteEscrito kLotes[] = {
    {Lote341::CreditoConta341, "30"},   {Lote341::DocTedEmpresa341, "06"}, {Lote341::DocTedTerceiro341, "01"},
    {Lote341::DocTedPoupanca341, "05"}, {Lote341::Boleto341, "30"},        {Lote341::CreditoOutroBanco, "30"},
    {Lote341::DocOutroBanco, "03"},     {Lote341::TedOutroBanco, "43"},    {Lote341::TedOutroBanco, "41"},
    {Lote341::BoletoOutroBanco, "31"},  {Lote341::Concessionaria, "13"},   {Lote341::Iptu, "19"},
    {Lote341::DarfNormal, "16"},        {Lote341::Gps, "17"},              {Lote341::DarfSimples, "18"},
    {Lote341::Gare, "22"},
};

bool ehTributo(Lote341 l)
{
    return int(l) >= int(Lote341::DarfNormal);
}

// The checks on the rows made before any line is written.
void verificarLinhas(const QList<TituloEnvio>& remessa, const QString& cnpj)
{
    for (const TituloEnvio& r : remessa) {
        const TituloRemessa& t = r.titulo;
        const Lote341 lote = LoteDoTitulo341(r, cnpj);
        if (lote == Lote341::Darj)
            throw RemessaErro::erro(QStringLiteral("O arquivo do banco 341 não tem o registro do DARJ; o título %1 "
                                                   "não pode ser enviado nele.")
                                        .arg(t.TI_REGISTRO));
        bool tipoNumerico = false;
        t.FB_TIPO.trimmed().toInt(&tipoNumerico);
        if ((t.TP_PAGAMENTO == Doc || t.TP_PAGAMENTO == Ted) && t.AT_CONCESSIONARIA.trimmed() == QLatin1String("N") &&
            CodigoBanco3(t.cod_banco) == kBanco341 && !tipoNumerico)
            throw RemessaErro::erro(QStringLiteral("O tipo da conta do título %1 não é um número: \"%2\".")
                                        .arg(t.TI_REGISTRO)
                                        .arg(t.FB_TIPO));
        if ((t.TP_PAGAMENTO == Doc || t.TP_PAGAMENTO == Ted) && lote != Lote341::Nenhum &&
            t.FO_CNPJ.trimmed().isEmpty())
            throw RemessaErro::erro(
                QStringLiteral("O título %1 (%2) não tem o CPF ou CNPJ do titular da conta do fornecedor.")
                    .arg(t.TI_REGISTRO)
                    .arg(TextoTipoPagamento(t.TP_PAGAMENTO)));
    }
}

}  // namespace

Lote341 LoteDoTitulo341(const TituloEnvio& row, const QString& cnpjEmpresa)
{
    const TituloRemessa& t = row.titulo;
    switch (t.TP_PAGAMENTO) {
    case Iptu: return Lote341::Iptu;
    case DarfNormal: return Lote341::DarfNormal;
    case Gps: return Lote341::Gps;
    case DarfSimples: return Lote341::DarfSimples;
    case Darj: return Lote341::Darj;
    case Gare: return Lote341::Gare;
    default: break;
    }
    const QString utilidade = t.AT_CONCESSIONARIA.trimmed();
    if (ContaDeConsumo(t))
        return Lote341::Concessionaria;
    if (utilidade != QLatin1String("N"))
        return Lote341::Nenhum;
    const bool banco341 = CodigoBanco3(t.cod_banco) == kBanco341;
    const QString linha = t.Cod_barra.trimmed();
    if (t.TP_PAGAMENTO == CompensacaoNormal) {
        if (linha.isEmpty())
            return banco341 ? Lote341::CreditoConta341 : Lote341::CreditoOutroBanco;
        return linha.startsWith(kBanco341) ? Lote341::Boleto341 : Lote341::BoletoOutroBanco;
    }
    if (t.TP_PAGAMENTO != Doc && t.TP_PAGAMENTO != Ted)
        return Lote341::Nenhum;
    if (!banco341)
        return t.TP_PAGAMENTO == Doc ? Lote341::DocOutroBanco : Lote341::TedOutroBanco;
    if (row.FB_TIPO == 1)
        return t.FO_CNPJ.trimmed() == cnpjEmpresa ? Lote341::DocTedEmpresa341 : Lote341::DocTedTerceiro341;
    if (row.FB_TIPO == 2)
        return Lote341::DocTedPoupanca341;
    return Lote341::Nenhum;
}

ArquivoGerado GerarRemessa341(const EntradaRemessa& e)
{
    if (e.remessa.isEmpty())
        throw RemessaErro::aviso(QStringLiteral("Nenhum título selecionado."));
    const Identificacao341 id = identificar341(e);
    verificarLinhas(e.remessa, id.cnpj);

    ArquivoGerado arquivo;
    arquivo.linhas << cabecalhoArquivo341(e, id);
    int registros = 0;
    for (const LoteEscrito& escrito : kLotes) {
        const QString forma = QString::fromLatin1(escrito.forma);
        QList<const TituloEnvio*> linhas;
        for (const TituloEnvio& r : e.remessa) {
            if (LoteDoTitulo341(r, id.cnpj) != escrito.lote)
                continue;
            // TEDs to other banks: "43" to the company's own account, "41" to anyone else.
            if (escrito.lote == Lote341::TedOutroBanco &&
                (r.titulo.FO_CNPJ.trimmed() == id.cnpj) != (forma == QLatin1String("43")))
                continue;
            linhas << &r;
        }
        if (linhas.isEmpty())
            continue;
        const int numero = ++arquivo.lotes;
        const int ordem = int(escrito.lote);
        const QString servico = ordem <= int(Lote341::Concessionaria) ? QStringLiteral("20") : QStringLiteral("22");
        const QString layout = ordem <= int(Lote341::BoletoOutroBanco) ? QStringLiteral("040") : QStringLiteral("030");
        arquivo.linhas << cabecalhoLote341(numero, servico, forma, layout, id);
        int sequencia = 0;
        Decimal soma, acrescimos;
        for (const TituloEnvio* r : linhas) {
            const TituloRemessa& t = r->titulo;
            ++sequencia;
            if (ehTributo(escrito.lote)) {
                const TributosTitulo tr = TributosDoTitulo(t.TI_REGISTRO);
                if (tr.CODPAGTODARF.trimmed().isEmpty() && escrito.lote != Lote341::DarfNormal)
                    throw RemessaErro::simples(QStringLiteral("O Código de pagamento está em branco."));
                arquivo.linhas << segmentoN(numero, sequencia, escrito.lote, t, tr, id, e.conta.empresa);
                acrescimos += t.TI_VLRMULTA + t.TI_VLRJUROS;
            } else if (escrito.lote == Lote341::Boleto341 || escrito.lote == Lote341::BoletoOutroBanco) {
                arquivo.linhas << segmentoJ341(numero, sequencia, *r);
            } else if (escrito.lote == Lote341::Concessionaria || escrito.lote == Lote341::Iptu) {
                arquivo.linhas << segmentoO341(numero, sequencia, *r);
            } else {
                arquivo.linhas << segmentoA341(numero, sequencia, *r);
            }
            soma += t.TI_VLRTITULO;
            arquivo.titulosEnviados << r->titulosPagos;
        }
        if (escrito.lote == Lote341::Gps || escrito.lote == Lote341::Gare)
            arquivo.linhas << segmentoB341(numero, ++sequencia, e.empresaAtual, id);
        if (escrito.lote == Lote341::Gare)
            arquivo.linhas << segmentoW(numero, ++sequencia, linhas.last()->titulo);
        const int doLote = sequencia + 2;
        registros += doLote;
        if (ehTributo(escrito.lote))
            arquivo.linhas << trailerLoteTributos(numero, doLote, soma, acrescimos);
        else if (escrito.lote == Lote341::Concessionaria || escrito.lote == Lote341::Iptu)
            arquivo.linhas << trailerLoteO(numero, doLote, soma);
        else
            arquivo.linhas << trailerLote341(numero, doLote, soma);
    }
    arquivo.linhas << montarRegistro({campoN(1, 3, kBanco341), campoN(4, 7, "9999"), campoN(8, 8, "9"),
                                      campoA(9, 17, {}), campoN(18, 23, QString::number(arquivo.lotes)),
                                      campoN(24, 29, QString::number(registros + 2), "Registros do arquivo"),
                                      campoA(30, 240, {})},
                                     QStringLiteral("do rodapé do arquivo"));
    return arquivo;
}

QString NomeArquivo341(const QString& numeroArquivo)
{
    return QStringLiteral("Itau") + numeroArquivo.trimmed() + QStringLiteral(".txt");
}

}  // namespace kv::finance::bankfiles
