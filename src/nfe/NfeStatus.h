#pragma once

#include <QString>
#include <QVariant>

namespace kv::nfe {

// The NF-e life of one invoice as NOTASAIDA.NFE_STATUS keeps it: blank
// before the first generation, then S (signed), N (signed in SCAN
// contingency), G (signed in security-form contingency), E (sent), X (in
// processing), P (lot processed), A (authorised), C (cancelled), I (voided)
// and R (rejected).
namespace NfeStatus {

// The letter of a stored value: the first character, upper case; blank
// when empty.
QChar letra(const QString& valor);

// Which of the generation form's buttons may be pressed.
struct Botoes {
    bool gerar = false, enviar = false, cancelar = false, inutilizar = false, danfe = false, email = false,
         configurar = false, resgatar = true, cce = true, recibo = false, idNfe = false, sair = true;
    bool operator==(const Botoes&) const = default;
};
// `nfse`: a service invoice, whose buttons drive the RPS instead.
Botoes botoes(QChar status, bool nfse, bool temChave);

// The banner under the buttons and its colour ("verde", "azul", "vermelho",
// or empty: the colour stays as it was).
struct Faixa {
    QString texto;
    QString cor;
};
Faixa faixa(QChar status);

// The status after a successful signing: S, unless the invoice already
// carries a contingency type (2, 3, 5): then N under SCAN (form type 3), G
// otherwise.
QChar aposAssinatura(int tipoEmissaoGravado, int tipoEmissaoFormulario);
// Whether a signing keeps the stored emission type instead of the form's.
bool mantemTipoEmissao(int tipoEmissaoGravado);

// NFE_TIPO_EMISSAO of the configuration: 1 when empty, not a number or not positive.
int tipoEmissao(const QVariant& valor);
// NFE_QTDE_TENTATIVAS of the company: 3 when missing or not positive.
int tentativas(const QVariant& valor);
// The label of the emission type at the foot of the form.
QString rotuloTipoEmissao(int tipo);
// CO_NFE: 1 production, anything else homologation.
QString textoAmbiente(int ambiente);
QString faixaAmbiente(int ambiente);
// CO_NFECERTIFICADO: 0 Memória, 1 Local, 2 Arquivo, 4 SmartCard.
QString textoTipoCertificado(int tipo);

}  // namespace NfeStatus
}  // namespace kv::nfe
