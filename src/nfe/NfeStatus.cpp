/*
 * Turns the stored status letter and the numeric settings into what the generation form shows and
 * allows. The functions keep no state: a caller passes the stored text through letra first, then
 * hands the letter to botoes and faixa, which compare upper case only. Unknown values fall back to
 * a default or an empty text and raise nothing.
 */
#include "nfe/NfeStatus.h"

namespace kv::nfe::NfeStatus {

QChar letra(const QString& valor)
{
    const QString t = valor.trimmed();
    return t.isEmpty() ? QChar(u' ') : t.at(0).toUpper();
}

Botoes botoes(QChar s, bool nfse, bool temChave)
{
    // resgatar, cce and sair keep their default of true in every status. A blank status adds only
    // gerar; S adds gerar and enviar; A closes gerar and opens cancelar, inutilizar, danfe, email
    // and configurar. idNfe depends on the key alone.
    Botoes b;
    b.gerar = s != u'A' && s != u'C' && s != u'I';
    b.enviar = s == u'S' || nfse;
    b.cancelar = s == u'A' || nfse;
    b.inutilizar = s == u'A';
    b.danfe = s == u'A' || s == u'G' || nfse;
    b.email = s == u'A' || s == u'C' || nfse;
    b.configurar = s == u'A' || s == u'G';
    b.recibo = s == u'E';
    b.idNfe = temChave;
    return b;
}

Faixa faixa(QChar s)
{
    switch (s.unicode()) {
    case u'S': return {QStringLiteral("  Nota Fiscal Eletrônica Assinada!"), QStringLiteral("verde")};
    case u'E': return {QStringLiteral("  Nota Fiscal Eletrônica Enviada!"), QStringLiteral("verde")};
    case u'A': return {QStringLiteral("  Nota Fiscal Eletrônica Autorizada!"), QStringLiteral("azul")};
    case u'C': return {QStringLiteral("  Nota Fiscal Eletrônica Cancelada!"), QStringLiteral("vermelho")};
    case u'I': return {QStringLiteral("  Nota Fiscal Eletrônica Inutilizada!"), QStringLiteral("vermelho")};
    case u'N':
        return {QStringLiteral("  Nota Fiscal Eletrônica em Contingência SCAN!"), QStringLiteral("vermelho")};
    case u'G':
        return {QStringLiteral("  Nota Fiscal Eletrônica em Contingência Segurança!"), QStringLiteral("vermelho")};
    // Blank, X, P and R have no banner, so text and colour are both empty.
    default: return {};
    }
}

bool mantemTipoEmissao(int gravado)
{
    return gravado == 2 || gravado == 3 || gravado == 5;
}

QChar aposAssinatura(int gravado, int formulario)
{
    // Stored type 1 gives S whatever the form says; stored 5 gives N with form type 3 and G with
    // form type 1.
    if (!mantemTipoEmissao(gravado))
        return u'S';
    return formulario == 3 ? u'N' : u'G';
}

int tipoEmissao(const QVariant& valor)
{
    bool ok = false;
    // Going through text lets a null, "abc" or an overflowing number fail the conversion and end
    // as 1.
    const int n = valor.toString().trimmed().toInt(&ok);
    return ok && n > 0 ? n : 1;
}

int tentativas(const QVariant& valor)
{
    bool ok = false;
    const int n = valor.toString().trimmed().toInt(&ok);
    // Zero also gives 3, so there is at least one attempt.
    return ok && n > 0 ? n : 3;
}

QString rotuloTipoEmissao(int tipo)
{
    switch (tipo) {
    case 1: return QStringLiteral("NFe Emissão Normal");
    case 2:
    case 5: return QStringLiteral("NFe Emissão em Contingência");
    case 3: return QStringLiteral("NFe Emissão em Contingência - SCAN");
    default: return {};
    }
}

QString textoAmbiente(int ambiente)
{
    return ambiente == 1 ? QStringLiteral("Produção") : QStringLiteral("Homologação");
}

QString faixaAmbiente(int ambiente)
{
    return ambiente == 1 ? QStringLiteral("------------------------PRODUÇÃO------------------------")
                         : QStringLiteral("-----------------------HOMOLOGAÇÃO-----------------------");
}

QString textoTipoCertificado(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("Memória");
    case 1: return QStringLiteral("Local");
    case 2: return QStringLiteral("Arquivo");
    case 4: return QStringLiteral("SmartCard");
    default: return {};
    }
}

}  // namespace kv::nfe::NfeStatus
