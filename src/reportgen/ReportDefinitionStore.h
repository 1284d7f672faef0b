#pragma once

#include "reportgen/ReportDefinition.h"

#include <QList>
#include <QString>

namespace kv::reportgen {

// Saving and deleting text-report definitions and cheque layouts: each call
// is one user action, one unit of work on the main connection.
class GravacaoDoGerador {
public:
    // A definition saved keeps only the break levels in use: the joins of
    // the levels above `quebras` are emptied, their title and total flags
    // set to "N" and their closings to "0"; their break fields stay.
    static void limparNiveis(DefinicaoDoRelatorio& d);

    // Saves `d` with its items: a new one (registro 0) takes its key from
    // SP_GENERATOR_AARELATORIO, written into every item before the header;
    // a stored one has its items replaced. Returns the key. Throws
    // db::DatabaseError; nothing is written then.
    static int gravarRelatorio(DefinicaoDoRelatorio d);
    // Deletes the definition; its items go with it.
    static void excluirRelatorio(int registro);
    // The highest R_CODIGO of any system plus one; 1 when there is none.
    static int proximoCodigoDoRelatorio();

    // A table of the data dictionary (AATABELAS) with its fields.
    struct CampoDoDicionario {
        QString campo;
        QString descricao;
        QString tipo = QStringLiteral("A");
        QString soma = QStringLiteral("N");
        int tamanho = 0;
        int decimal = 0;
    };
    struct TabelaDoDicionario {
        int registro = 0;
        QString arquivo;
        QString descricao;
        QString script;
        int versao = 0;
        QString sistema;
        QList<CampoDoDicionario> campos;
    };
    // Saves the table as gravarRelatorio does (SP_GENERATOR_AATABELAS). A
    // table the generator never reads throws TabelaVedadaRecusada.
    static int gravarTabela(const TabelaDoDicionario& t);
    static void excluirTabela(int registro);
    static TabelaDoDicionario carregarTabela(int registro);

    // A cheque layout (AACHEQUE) with its items.
    struct ItemDoCheque {
        int linha = 0;
        int coluna = 0;
        QString titulo;
        int tamanho = 0;
        QString extenso;
    };
    struct LayoutDoCheque {
        int registro = 0;
        int codigo = 0;
        QString descricao;
        QList<ItemDoCheque> itens;
    };
    // A layout being created: the next code and the six default items.
    static LayoutDoCheque novoLayout();
    // Saves the layout as gravarRelatorio does (SP_GENERATOR_AACHEQUE).
    static int gravarLayout(const LayoutDoCheque& l);
    static void excluirLayout(int registro);
    static LayoutDoCheque carregarLayout(int registro);
    // The highest C_CODIGO plus one; 1 when there is none.
    static int proximoCodigoDoLayout();
};

}  // namespace kv::reportgen
