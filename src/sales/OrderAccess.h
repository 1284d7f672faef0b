#pragma once

#include "users/Rights.h"

#include <QString>

namespace kv::sales {

// What the document type of the order form changes: 'PV' the orders' form,
// 'OR' the quotes' form, '' the base form the portfolio opens.
struct DocumentTypeRules {
    QString formName;                      // rights form name
    QString pvTipo;                        // PV_TIPO of a new document
    QString nivelNovo;                     // NV_TIPO of a new document's first level
    QString colunaSufixo;                  // CODIGOS column of a new document's suffix
    bool pesquisaPedidos = false;          // "&Localizar" lists orders (else quotes)
    bool importa = false;                  // "Importar" offered while inserting
    bool abasComerciaisAoIncluir = false;  // "Comerciais" and "Financeiro" while inserting
};
DocumentTypeRules regrasDoTipo(const QString& tipoDocumento);

// The states of the order form's buttons and tabs.
struct OrderFormState {
    bool editando = false;  // the header is being edited or inserted
    bool inserindo = false;
    bool temRegistro = false;  // a document is shown
    bool abertoPelaCarteira = false;
};
struct OrderButtons {
    bool incluir = false, editar = false, excluir = false, localizar = false, importar = false;
    bool gravar = false, cancelar = false, sair = false, imprimir = false, itens = false;
    bool abasHabilitadas = false;      // "Operacionais" and "Totais" enabled
    bool itensTotaisVisiveis = false;  // "Itens" and "Totais" shown
    bool comerciaisFinanceiroVisiveis = false;
    bool verLog = false;
};
OrderButtons estadoBotoes(const OrderFormState& state, const users::Rights& rights,
                          const QString& tipoDocumento);

// Whether the user may open the document: every document when the user has
// no sellers of his own in USUARIOS_VEND; otherwise a document without
// seller 1 or of one of his sellers. An unknown key is refused.
bool podeVerPedido(int pvRegistro, int usuario);

// The text and caption of that refusal.
QString textoSemPermissao();

}  // namespace kv::sales
