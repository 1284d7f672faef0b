#pragma once

#include <QString>

namespace kv {

class Registry;

namespace regkey {
inline QString globalImpressora()
{
    return QStringLiteral("Software\\Korvane\\Global\\Impressora");
}
}  // namespace regkey

// The workstation's text-printer settings, one registry value per field
// under Global\Impressora.
class TConfigurarImpressora {
public:
    QString Tipo;  // "1" Matricial, "2" DeskJet, "3" LaserJet, "4" advanced (codes of Codigo)
    bool Compactada = false;
    QString Codigo;  // up to 24 groups of three decimal digits
    int Linhas = 0;
    QString Porta;  // "1".."9" parallel port, "0" the program's printer
    QString PathImpressora;
    int Margem = 0;
    int AlturaLinha = 0;
    int AlturaLetra = 0;
    int LinhasCabecalho = 0;
    bool ImprimeNegrito = false;
    bool FilaImpressao = false;

    // Loads the fields; when a value cannot be read the workstation has no
    // printer: no kind, port or path, 55 lines a page, and nothing is
    // written back. Never shows a message.
    void Carregar();
    void Carregar(Registry& registry);
    // Writes the twelve values and sets LinhasPorPagina to Linhas.
    void Gravar();
    void Gravar(Registry& registry);
};

// True when a print goes straight to the printer: a matrix printer, or no
// printer configured at all (where the print refuses, in words, rather than
// go to a preview the clerk did not ask for).
bool paraAImpressora(const TConfigurarImpressora& config);

// Lines per page of the text layouts.
int& LinhasPorPagina();

}  // namespace kv
