/*
 * Decides how the open invoice is printed and hands it over. ImprimirNota checks that an invoice
 * is open and not cancelled and, where the body is limited, that its item lines fit; it then picks
 * a route from the company's layout codes and the invoice kind. Goods layout 24 goes through
 * Nf.ini to an external program, whose lock file tells whether it already runs. The other accepted
 * kinds go to the caller's dialog with the text from TipoImpressao. The way out is reported as a
 * DestinoImpressao.
 */
#include "invoicing/ImpressaoNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/IniRoutines.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposCabecalho.h"
#include "invoicing/CamposNota.h"
#include "invoicing/CarimbosNota.h"
#include "invoicing/LinhasNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/AppPaths.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"

#include <QFile>
#include <QProcess>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kv::invoicing {

// A service invoice is settled from the form state without a query. Otherwise the company row
// decides, and a missing row or a value other than "S" gives "M".
QString TipoImpressao(const TdmNotaSaida& dm)
{
    if (dm.formulario.notaServico)
        return QStringLiteral("SERVICO");
    const QVariantMap e = primeiraLinha(QStringLiteral("select EM_NOTACONSOLIDADA from EMPRESAS where CECODEMP = :e"),
                                        {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP}});
    return textoDe(e, "EM_NOTACONSOLIDADA") == QLatin1String("S") ? QStringLiteral("C") : QStringLiteral("M");
}

// Invoice number 120 with the preview box ticked gives the range 120 to 120 and mode 2.
ImpressaoNotaRequest PedidoImpressao(int registro, int numero, bool visualizar, const QString& tipo)
{
    ImpressaoNotaRequest r;
    r.registro = registro;
    r.numeroInicial = numero;
    r.numeroFinal = numero;
    r.modo = ModoImpressao(visualizar);
    r.tipo = tipo;
    return r;
}

// The value is used as the program path alone, with an empty argument list, so options written
// after it would not be split off. Trimming makes a setting of spaces count as not configured.
QString ComandoProgramaImpressao()
{
    return LerIni(QStringLiteral("NotaKorvane"), QStringLiteral("Comando"), QString(),
                  QStringLiteral("KVMARLO.INI"))
        .trimmed();
}

QString ArquivoTravaProgramaImpressao()
{
    return iniFilePath(QStringLiteral("NotaKorvane.lock"));
}

QString ArquivoNfIni()
{
    return iniFilePath(QStringLiteral("Nf.ini"));
}

bool ProgramaImpressaoAberto()
{
    const QByteArray caminho = QFile::encodeName(ArquivoTravaProgramaImpressao());
    // The file is opened without being created, so a missing file reads as "not running".
    // O_CLOEXEC keeps the descriptor, and the lock tied to it, out of a child process started
    // meanwhile.
    const int fd = ::open(caminho.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;  // never started here
    // Taking the lock without waiting is the test: it fails at once while another process holds
    // it. A lock gained here is released straight away, since keeping it would make the program
    // look open.
    const bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (livre)
        ::flock(fd, LOCK_UN);
    ::close(fd);
    return !livre;
}

namespace {

// A layout code as a number; -1 when blank or not a number.
int layout(const QVariantMap& configuracao, const char* coluna)
{
    bool numero = false;
    const int n = textoDe(configuracao, coluna).toInt(&numero);
    return numero ? n : -1;
}

void semConfiguracao()
{
    MessageService::warning(legendaModulo(), QStringLiteral("Não foi possível imprimir a nota.\rVerifique as "
                                                            "configurações necessárias em Configurador do "
                                                            "Sistema."));
}

}  // namespace

DestinoImpressao ImprimirNota(TdmNotaSaida& dm, const InteracaoImpressao& ui)
{
    const db::DataSet& h = dm.QuNfSaida;
    NotaSaidaFormState& f = dm.formulario;
    if (dm.registroNota() == 0)
        return DestinoImpressao::Nenhum;
    if (textoCampo(h, "NF_STATUS") == QLatin1String("2")) {
        MessageService::error(
            legendaModulo(),
            QStringLiteral("Esta Nota Fiscal não pode ser Impressa porque ela está CANCELADA."));
        return DestinoImpressao::Cancelada;
    }
    const std::array<QString, 2> memos =
        ui.carimbos ? ui.carimbos() : std::array<QString, 2>{LinhasCarimbo(dm, 1), LinhasCarimbo(dm, 2)};
    // The counts must run before the checks below, because f refers to the same form state and
    // LinhasLivres is read from it afterwards.
    ContarLinhasCarimbos(dm, memos[0], memos[1]);
    CalcularLinhasLivres(dm);
    const int linhas = ContarLinhasItens(dm);
    if (f.LinhasLivres <= 0 && f.LimitarLinhasCorpo &&
        MessageService::question(legendaModulo(),
                                 QStringLiteral("Total de Linhas destinada ao corpo da Nota Fiscal "
                                                "não preenchido.\rDeseja solucionar este "
                                                "problema?")) == MessageButton::Yes)
        return DestinoImpressao::Solucionar;
    // Answering No to the question above still leads here. With 32 item lines and 30 free the
    // message says "02"; with 0 free and 5 lines it says "05".
    if (f.LimitarLinhasCorpo && linhas > f.LinhasLivres) {
        MessageService::warning(
            legendaModulo(),
            QStringLiteral(
                "Total de Linhas destinada ao corpo da Nota Fiscal ULTRAPASSADO.\rO[s] último[s] ") +
                QStringLiteral("%1").arg(linhas - f.LinhasLivres, 2, 10, QLatin1Char('0')) +
                QStringLiteral(
                    " ITEM[S] não sera[ão] Impresso[s].\rSolucione este problema para imprimir a nota."));
        return DestinoImpressao::Ultrapassado;
    }
    const QVariantMap c = linhaConfiguracao(configuracaoEmpresa().CECODEMP);
    const int mercantil = layout(c, "CO_CODIGO_LAYOUT_NF");
    const int servico = layout(c, "CO_CODIGO_LAYOUT_NF_SERVICO");
    const QString tipo = textoCampo(h, "NF_TIPO");
    // This branch comes before the dialog test, so with layout 24 the kinds "P", "C" and "I" also
    // go to the external program, while "S" falls through to the service layout.
    if (mercantil == 24 && tipo != QLatin1String("S")) {
        // The printing program reads the invoice to print from Nf.ini.
        QFile::remove(ArquivoNfIni());
        IniFile ini(ArquivoNfIni());
        ini.writeString(QStringLiteral("Nota"), QStringLiteral("Nota"),
                        QString::number(h.field(QStringLiteral("NF_NUMERO")).asInteger()));
        ini.writeString(QStringLiteral("Nota"), QStringLiteral("Série"), textoCampo(h, "NF_SERIE"));
        ini.writeString(QStringLiteral("Nota"), QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
        ini.writeString(QStringLiteral("Nota"), QStringLiteral("Layout"), textoDe(c, "CO_CODIGO_LAYOUT_NF"));
        if (ProgramaImpressaoAberto()) {
            MessageService::warning(legendaModulo(), QStringLiteral("Impressão de Nota já aberto!!!"));
            return DestinoImpressao::ProgramaAberto;
        }
        // Nf.ini is complete by now, as the program reads it once started. It runs detached with
        // the INI folder as its working directory, and a failed start is reported like a missing
        // command.
        const QString comando = ComandoProgramaImpressao();
        if (comando.isEmpty() || !QProcess::startDetached(comando, {}, iniFolder())) {
            semConfiguracao();
            return DestinoImpressao::SemConfiguracao;
        }
        return DestinoImpressao::ProgramaIniciado;
    }
    // A blank layout is -1 and fails the lower bound. Goods layout 31 with kind "M" opens the
    // dialog, 32 does not; "P", "C" and "I" need no layout at all.
    const bool dialogo = (mercantil >= 0 && mercantil < 32 && tipo == QLatin1String("M")) ||
                         (servico >= 0 && servico < 20 && tipo == QLatin1String("S")) ||
                         tipo == QLatin1String("P") || tipo == QLatin1String("C") ||
                         tipo == QLatin1String("I");
    if (!dialogo) {
        semConfiguracao();
        return DestinoImpressao::SemConfiguracao;
    }
    if (ui.dialogo)
        ui.dialogo(dm.registroNota(), int(h.field(QStringLiteral("NF_NUMERO")).asInteger()),
                   TipoImpressao(dm));
    return DestinoImpressao::Dialogo;
}

}  // namespace kv::invoicing
