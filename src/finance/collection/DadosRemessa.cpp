/*
 * Translates between the collection's objects and the named values that the CNAB layouts read and
 * write. ValoresTitulo turns one title into values for a remittance, ValoresArquivo builds the
 * file's own values on top of those of the first title, and TituloRetornado goes the other way,
 * from a return's values to a title. ConferirDocumentos is a separate step that throws on an
 * invalid CPF or CNPJ; building the values does not call it.
 */
#include "finance/collection/DadosRemessa.h"

#include "common/DocumentNumbers.h"

#include "finance/collection/TgbTitulo.h"
#include "finance/collection/TituloRetorno.h"

namespace kv::finance_collection {

// Keeps the digits and drops leading zeros: "012.345.678-90" gives "1234567890". Text with no
// digit gives an empty string.
QString DigitosDocumento(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return SemZerosEsquerda(d);
}

QString SemZerosEsquerda(const QString& texto)
{
    QString t = texto.trimmed();
    int i = 0;
    // Stops one short of the end so that a number made of zeros keeps its last one: "000" gives
    // "0". Empty text never enters the loop.
    while (i < t.size() - 1 && t.at(i) == u'0')
        ++i;
    return t.mid(i);
}

namespace {

QString tipoInscricao(TTipoInscricao t)
{
    // Whatever is not a legal entity is written as "1", a person.
    return t == TTipoInscricao::tiPessoaJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

void conferirDocumento(const QString& parte, const QString& nome, TTipoInscricao tipo, const QString& numero)
{
    QString d;
    for (QChar c : numero)
        if (c.isDigit())
            d += c;
    const bool cnpj = tipo == TTipoInscricao::tiPessoaJuridica;
    const QString rotulo = cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF");
    // A CNPJ written with an extra zero in front is accepted: "012345678000190" has 15 digits and
    // loses the first. Other 15-digit numbers fail the length test below.
    if (cnpj && d.size() == 15 && d.startsWith(u'0'))
        d.remove(0, 1);
    const int tamanho = cnpj ? 14 : 11;
    // Empty, too long and all-zero numbers are refused before the check digits are looked at. A
    // shorter number passes, since its leading zeros may have been lost, and is filled up first:
    // the CPF "1234567890" is checked as "01234567890".
    bool valido = !d.isEmpty() && d.size() <= tamanho && QString(d).remove(u'0').size() > 0;
    if (valido) {
        d = d.rightJustified(tamanho, u'0');
        valido = cnpj ? ValidarCnpj(d) : ValidarCpf(d);
    }
    if (!valido)
        throw CampoNaoCabe(parte, QStringLiteral("o %1 do %2 %3 (%4) não é válido.")
                                      .arg(rotulo, parte, nome.trimmed(),
                                           numero.trimmed().isEmpty() ? QStringLiteral("em branco") : numero.trimmed()));
}

}  // namespace

void ConferirDocumentos(const TgbTitulo& t)
{
    // The beneficiary comes first, so when both documents are invalid the exception names that one
    // and the payer is not looked at.
    conferirDocumento(QStringLiteral("beneficiário"), t.Cedente.Nome, t.Cedente.TipoInscricao, t.Cedente.NumeroCPFCGC);
    conferirDocumento(QStringLiteral("pagador"), t.Sacado.Nome, t.Sacado.TipoInscricao, t.Sacado.NumeroCPFCGC);
}

ValoresCnab ValoresTitulo(const TgbTitulo& t)
{
    ValoresCnab v;
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    v.texto(QStringLiteral("banco"), c.Banco.Codigo());
    v.texto(QStringLiteral("agencia"), c.CodigoAgencia.trimmed());
    v.texto(QStringLiteral("agenciaDv"), c.DigitoAgencia.trimmed());
    v.texto(QStringLiteral("conta"), c.NumeroConta.trimmed());
    v.texto(QStringLiteral("contaDv"), c.DigitoConta.trimmed());
    v.texto(QStringLiteral("tipoInscricao"), tipoInscricao(t.Cedente.TipoInscricao));
    v.texto(QStringLiteral("inscricao"), DigitosDocumento(t.Cedente.NumeroCPFCGC));
    v.texto(QStringLiteral("empresa"), t.Cedente.Nome);
    v.texto(QStringLiteral("convenio"), t.CodCedenteBanco.trimmed());

    const TgbEndereco& e = t.Sacado.Endereco;
    v.texto(QStringLiteral("sacadoTipo"), tipoInscricao(t.Sacado.TipoInscricao));
    v.texto(QStringLiteral("sacadoInscricao"), DigitosDocumento(t.Sacado.NumeroCPFCGC));
    v.texto(QStringLiteral("sacadoNome"), t.Sacado.Nome.trimmed());
    // Number and complement are added only when filled in: "Rua A", "10" and "Casa 2" give "Rua A,
    // 10 Casa 2".
    QString rua = e.Rua.trimmed();
    if (!e.Numero.trimmed().isEmpty())
        rua += QStringLiteral(", ") + e.Numero.trimmed();
    if (!e.Complemento.trimmed().isEmpty())
        rua += u' ' + e.Complemento.trimmed();
    v.texto(QStringLiteral("sacadoEndereco"), rua);
    v.texto(QStringLiteral("sacadoBairro"), e.Bairro.trimmed());
    QString cep;
    for (QChar ch : e.CEP)
        if (ch.isDigit())
            cep += ch;
    // Forces exactly eight digits so that the split into five and three below holds: "1310-100"
    // becomes "01310100", then "01310" and "100". A blank CEP gives eight zeros.
    cep = cep.rightJustified(8, u'0').right(8);
    v.texto(QStringLiteral("sacadoCep8"), cep);
    v.texto(QStringLiteral("sacadoCep"), cep.left(5));
    v.texto(QStringLiteral("sacadoCepSufixo"), cep.mid(5));
    v.texto(QStringLiteral("sacadoCidade"), e.Cidade.trimmed());
    v.texto(QStringLiteral("sacadoUf"), e.Estado.trimmed());

    v.texto(QStringLiteral("movimento"), QStringLiteral("01"));
    v.texto(QStringLiteral("documento"), t.NumeroDocumento.trimmed());
    v.texto(QStringLiteral("usoEmpresa"), t.SeuNumero.trimmed());
    v.data(QStringLiteral("vencimento"), t.DataVencimento);
    v.data(QStringLiteral("emissaoData"), t.DataDocumento);
    v.valor(QStringLiteral("valor"), t.ValorDocumento);
    v.texto(QStringLiteral("aceite"), t.AceiteDocumento == TAceiteDocumento::adSim ? QStringLiteral("A")
                                                                                   : QStringLiteral("N"));
    // Issue and distribution follow this one test, so both go to the bank ("1") or both stay with
    // the beneficiary ("2").
    const bool bancoEmite = t.EmissaoBoleto == TEmissaoBoleto::ebBancoEmite ||
                            t.EmissaoBoleto == TEmissaoBoleto::ebBancoReemite;
    v.texto(QStringLiteral("emissao"), bancoEmite ? QStringLiteral("1") : QStringLiteral("2"));
    v.texto(QStringLiteral("distribuicao"), bancoEmite ? QStringLiteral("1") : QStringLiteral("2"));

    // Interest and fine count from the day after the due date: due on the 10th, they start on the
    // 11th. An invalid due date leaves both dates null. The discount below uses the due date
    // itself.
    const QDate diaSeguinte = t.DataVencimento.isValid() ? t.DataVencimento.addDays(1) : QDate();
    const bool juros = t.ValorMoraJuros.sign() > 0;
    // With no interest the code is "3", while the discount and the fine use "0" for none. Each
    // date is null when its amount is not positive.
    v.texto(QStringLiteral("codJuros"), juros ? QStringLiteral("1") : QStringLiteral("3"));
    v.data(QStringLiteral("dataJuros"), juros ? diaSeguinte : QDate());
    v.valor(QStringLiteral("juros"), t.ValorMoraJuros);
    const bool desconto = t.ValorDesconto.sign() > 0;
    v.texto(QStringLiteral("codDesconto"), desconto ? QStringLiteral("1") : QStringLiteral("0"));
    v.data(QStringLiteral("dataDesconto"), desconto ? t.DataVencimento : QDate());
    v.valor(QStringLiteral("desconto"), t.ValorDesconto);
    const bool multa = t.ValorMulta.sign() > 0;
    v.texto(QStringLiteral("codMulta"), multa ? QStringLiteral("1") : QStringLiteral("0"));
    v.data(QStringLiteral("dataMulta"), multa ? diaSeguinte : QDate());
    v.valor(QStringLiteral("multa"), t.ValorMulta);
    // The fine as a percentage of the document, for the layouts that take a rate.
    v.valor(QStringLiteral("multaPercentual"),
            multa && t.ValorDocumento.sign() > 0 ? (t.ValorMulta * 100).divided(t.ValorDocumento, 2) : Decimal());
    const QString dias = t.ProtestoDias.trimmed();
    // toInt gives 0 for text that is not a number, so "5 dias" counts as no protest and is sent as
    // code "3" with "0" days.
    const bool protesto = !dias.isEmpty() && dias.toInt() > 0;
    v.texto(QStringLiteral("codProtesto"), protesto ? QStringLiteral("1") : QStringLiteral("3"));
    v.texto(QStringLiteral("prazoProtesto"), protesto ? dias : QStringLiteral("0"));
    v.texto(QStringLiteral("codBaixa"), QStringLiteral("2"));
    v.texto(QStringLiteral("prazoBaixa"), QStringLiteral("0"));
    // The first two instructions become the messages; value() gives empty text where there are
    // fewer.
    v.texto(QStringLiteral("mensagem3"), t.Instrucoes.value(0));
    v.texto(QStringLiteral("mensagem4"), t.Instrucoes.value(1));
    return v;
}

TituloRetorno TituloRetornado(const ValoresCnab& d, const QString& banco, int linha)
{
    TituloRetorno r;
    r.LinhaArquivo = linha;
    r.Banco = banco;
    // Agency and account lose the zeros that fill their fields, "00123" becoming "123", while the
    // carteira keeps its own.
    r.Agencia = SemZerosEsquerda(d.texto(QStringLiteral("agencia")));
    r.Conta = SemZerosEsquerda(d.texto(QStringLiteral("conta")));
    r.Carteira = d.texto(QStringLiteral("carteira"));
    // One field of the return fills both numbers, so they are equal in a title that was read back.
    r.SeuNumero = r.NumeroDocumento = d.texto(QStringLiteral("documento"));
    r.DataOcorrencia = d.data(QStringLiteral("dataOcorrencia"));
    r.DataVencimento = d.data(QStringLiteral("vencimento"));
    r.DataCredito = d.data(QStringLiteral("dataCredito"));
    r.ValorDocumento = d.valor(QStringLiteral("valor"));
    r.ValorDespesaCobranca = d.valor(QStringLiteral("tarifa"));
    r.ValorOutrasDespesas = d.valor(QStringLiteral("outrasDespesas"));
    r.ValorIOF = d.valor(QStringLiteral("iof"));
    r.ValorAbatimento = d.valor(QStringLiteral("abatimento"));
    r.ValorDesconto = d.valor(QStringLiteral("desconto"));
    r.ValorPago = d.valor(QStringLiteral("pago"));
    r.ValorMoraJuros = d.valor(QStringLiteral("juros"));
    r.ValorOutrosCreditos = d.valor(QStringLiteral("outrosCreditos"));
    r.MotivoRejeicaoComando = d.texto(QStringLiteral("motivo"));
    r.SacadoNome = d.texto(QStringLiteral("sacadoNome"));
    return r;
}

ValoresCnab ValoresArquivo(const TgbCobranca& cobranca)
{
    // Bank, account and beneficiary of the file come from the first title, so the titles of one
    // collection are expected to share them. With no titles those names are not set.
    ValoresCnab v = cobranca.Titulos.isEmpty() ? ValoresCnab() : ValoresTitulo(cobranca.Titulos.first());
    // The moment is taken once, so the date and time written to the file belong together.
    const QDateTime quando = cobranca.DataArquivo.isValid() ? cobranca.DataArquivo : QDateTime::currentDateTime();
    v.data(QStringLiteral("dataGeracao"), quando.date());
    v.texto(QStringLiteral("horaGeracao"), quando.time().toString(QStringLiteral("HHmmss")));
    v.numero(QStringLiteral("sequencia"), cobranca.NumeroArquivo);
    v.texto(QStringLiteral("teste"), cobranca.Teste ? QStringLiteral("S") : QStringLiteral("N"));
    // Must come after the title's values: a convênio given on the collection replaces the first
    // title's, and a blank one leaves it in place.
    if (!cobranca.CodCedenteBanco.trimmed().isEmpty())
        v.texto(QStringLiteral("convenio"), cobranca.CodCedenteBanco.trimmed());
    return v;
}

}  // namespace kv::finance_collection
