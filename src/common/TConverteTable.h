#pragma once

#include "platform/ParadoxTypes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace kv {

namespace paradox {
class ParadoxTable;
}

// One field of a new table structure; a blank name marks an unused entry.
struct TExtructTable {
    int Ordem = 0;
    QString Nome;
    paradox::FieldType Tipo = paradox::FieldType::Alpha;
    int Tamanho = 0;
    bool Obrigatorio = false;
};

// Entries 1..150 (entry 0 is unused).
using TArrayExtruct = std::array<TExtructTable, 151>;

// Restructures a local Paradox table in place: the rows of a work copy of the
// current table are copied into a table built with the new structure, the copy
// is checked row by row (or by count), and only then is the new table put in
// the old one's place. The swap keeps the old files as a backup until every new
// file is in place and deletes the backup last; a failure at any step puts the
// old files back and says so. A swap cut short (the program killed) is undone
// by the next run before it starts again.
class TConverteTable {
public:
    QString Caminho;                    // folder of the table's files
    QString Tabela;                     // the table restructured
    QString TabelaAntiga;               // its work copy ("K" + table)
    QString TabelaTemporaria;           // the table built new ("tmp" + table)
    QString Descricao;                  // for the messages and the index hint
    TArrayExtruct Campos{};             // the new structure
    std::array<QString, 10> Indices{};  // field lists, the first the primary index
    bool CompararQuantidade = false;
    QString CamposChave;  // "F1;F2": finds each old row in the new table
    QString Auxiliar1, Auxiliar2, Auxiliar3;
    // Fields of the old rows that are not copied (old markers of a layout).
    QStringList CamposIgnorados;
    // Fields that the new layout no longer has are left behind instead of
    // failing every row.
    bool IgnorarCamposAusentes = false;
    // Auto-increment fields keep their numbers (other tables point at them);
    // the table then numbers new rows after the highest.
    bool ManterAutoIncremento = false;
    // The work copy stays on disk after a conversion that succeeded.
    bool ManterCopia = false;
    // Converts even when every field matches (the caller found an old
    // layout by a test of its own, such as a field only the old one had).
    bool Forcar = false;
    // Called for each row once its fields are copied, before it is posted:
    // a table's own rules for what an old row becomes.
    std::function<void(paradox::ParadoxTable& antiga, paradox::ParadoxTable& novo)> AjustarLinha;
    // The check of the rows built, in place of ConferirConversao, when set
    // (a table whose rows are found again by a rule of its own).
    std::function<bool()> Conferir;

    void SetCaminho(const QString& v) { Caminho = v; }
    void SetTabela(const QString& v) { Tabela = v; }
    void SetTabelaAntiga(const QString& v) { TabelaAntiga = v; }
    void SetTabelaTemporaria(const QString& v) { TabelaTemporaria = v; }
    void SetDescricao(const QString& v) { Descricao = v; }
    void SetCompararQuantidade(bool v) { CompararQuantidade = v; }
    void SetCamposChave(const QString& v) { CamposChave = v; }
    void SetAuxiliar1(const QString& v) { Auxiliar1 = v; }
    void SetAuxiliar2(const QString& v) { Auxiliar2 = v; }
    void SetAuxiliar3(const QString& v) { Auxiliar3 = v; }

    bool Vazia() const { return vazia_; }
    int Quantidade() const { return quantidade_; }
    // The row (1-based) and field that stopped the last conversion; 0 when none did.
    int LinhaFalha() const { return linhaFalha_; }
    QString CampoFalha() const { return campoFalha_; }

    bool PrecisaConverter();
    // True when the table ends up in the new structure (or needed nothing).
    bool Converter();
    void CriarTabela();
    void CriarTabelaTemporaria();
    bool ConferirConversao();
    void RenomearBackup();

    // Called at each step of the swap with the step's name; tests stop the
    // process there to see what a crash leaves.
    static std::function<void(const QString&)> stepHookForTesting;

private:
    void create(const QString& tableName);
    QString file(const QString& table, const QString& ext) const;
    bool swapIn();
    void recoverInterruptedSwap();

    bool vazia_ = false;
    int quantidade_ = 0;
    int linhaFalha_ = 0;
    QString campoFalha_;
};

}  // namespace kv
