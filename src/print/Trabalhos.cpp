#include "print/Trabalhos.h"

#include "db/Sql.h"
#include "print/Impressao.h"

#include <QFile>
#include <QPrinter>

#include <exception>

namespace vortiga::impressao {

bool configuraImpressoraCompartilhada(QWidget* pai, QPrinter& impressora)
{
    preparaImpressora(impressora);
    return configuraImpressora(pai, impressora);
}

SaidaImpressao imprimePaginasNaImpressora(QPrinter& impressora, int divisor, const QString& nomeTrabalho,
                                          const std::function<bool(documentos::Paginador&)>& desenha)
{
    SaidaImpressao s;
    documentos::PaginasGravadas paginas(divisor);
    bool algo = false;
    try {
        algo = desenha(paginas);
    } catch (const db::DbError& e) {
        s.erro = e.aviso().texto();
        return s;
    } catch (const std::exception& e) {
        s.erro = QString::fromUtf8(e.what());
        return s;
    }
    if (!algo) {
        s.resultado = Resultado::Vazio;
        return s;
    }
    impressora.setDocName(nomeTrabalho);
    const QString arquivo = impressora.outputFileName();
    bool ok = false;
    {
        Trabalho t(impressora, paginas.pagina(0).divisor());
        ok = t.ativo();
        for (int i = 0; ok && i < paginas.paginas(); ++i) {
            if (i > 0 && !t.novaPagina()) {
                ok = false;
                break;
            }
            t.tela().defineDivisor(paginas.pagina(i).divisor());
            reproduzPagina(paginas.pagina(i), t.tela());
        }
        ok = t.encerra() && ok;
    }
    if (!ok) {
        if (!arquivo.isEmpty())
            QFile::remove(arquivo);
        s.erro = QStringLiteral("Não foi possível imprimir o documento.");
        return s;
    }
    s.resultado = Resultado::Impresso;
    return s;
}

} // namespace vortiga::impressao
