#pragma once

namespace kv::finance::payables {

// Which buttons and fields of the payable title form work, from the user's
// rights, whether a title is being edited, and the title itself.
struct PayableTitleEnabling {
    struct Direitos {
        bool incluir = false, editar = false, excluir = false, localizar = false, verLog = false;
        bool baixarEnable = false, baixarVisible = false;  // the settlement form's menu item
    };
    struct Estado {
        bool editando = false;           // include or edit in progress
        bool inserindo = false;          // a new title
        bool tituloMostrado = false;     // a title is loaded ("Lançamento" not blank)
        bool baixado = false;            // TI_BAIXADO 'S'
        bool daNota = false;             // NF_REGISTRO > 0
        bool abertoPelaCarteira = false;
    };

    bool incluir = false, editar = false, excluir = false, localizar = false;
    bool gravar = false, cancelar = false, sair = false;
    bool pagina = false;  // the tab with every field
    bool verLog = false;  // "Ver Log" visible
    bool cheques = false;      // "&Emissão Cheques" and "&Cópia de Cheque"
    bool baixar = false;       // "&Baixar Titulo" enabled
    bool baixarVisivel = false;
    // The fields.
    bool empresaFornecedor = false;   // company, supplier and their searches
    bool datasTipoConta = false;      // emission, due date, instalment, account, type, supplier account, bar code
    bool valorDaLinhaSomenteLeitura = false;

    static PayableTitleEnabling calcular(const Direitos& direitos, const Estado& estado);
};

}  // namespace kv::finance::payables
