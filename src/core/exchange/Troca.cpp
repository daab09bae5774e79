#include "exchange/Troca.h"

#include "db/Connection.h"
#include "db/Lote.h"
#include "db/Sql.h"
#include "exchange/Administracao.h"
#include "exchange/Cp1252.h"
#include "exchange/FormatoTroca.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSqlQuery>
#include <QSqlError>
#include <QSqlRecord>

#include <algorithm>
#include <set>

namespace vortiga::troca {

namespace {

bool letraOuDigito(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// The type of every column of the fifteen tables, from ESQUEMA.
QHash<QString, TipoValor> tiposColunas(const QSqlDatabase& db)
{
    QHash<QString, TipoValor> tipos;
    QSqlQuery q = db::exec(db, QStringLiteral("SELECT TABELA, CAMPO, TIPO FROM ESQUEMA"));
    while (q.next()) {
        const QString tipo = q.value(2).toString();
        tipos.insert(q.value(0).toString().toUpper() + QLatin1Char('.') + q.value(1).toString().toUpper(),
                     tipo == QLatin1String("N") ? TipoValor::Numero
                     : tipo == QLatin1String("D") ? TipoValor::Data
                                                  : TipoValor::Texto);
    }
    return tipos;
}

std::vector<TipoValor> tiposDe(const QHash<QString, TipoValor>& tipos, const TabelaTroca& t)
{
    std::vector<TipoValor> l;
    for (const QString& c : t.colunas)
        l.push_back(c.isEmpty() ? TipoValor::Texto : tipos.value(t.tabela + QLatin1Char('.') + c, TipoValor::Texto));
    return l;
}

FalhaTroca falhaBanco(const db::DbError& e, const QString& tabela = {})
{
    FalhaTroca f;
    f.tipo = FalhaTroca::Tipo::Banco;
    f.tabela = tabela;
    f.detalhe = e.message();
    return f;
}

// The numbers of a table's files of a prefix present in the folder, rising.
std::vector<int> numerosArquivos(const QDir& pasta, const TabelaTroca& t, const QString& prefixo)
{
    const QString inicio = t.palavra + QLatin1Char('_') + prefixo + QLatin1Char('_');
    std::vector<int> l;
    for (const QString& nome : pasta.entryList({inicio + QStringLiteral("*.txt")}, QDir::Files)) {
        const QString meio = nome.mid(inicio.size(), nome.size() - inicio.size() - 4);
        if (meio.isEmpty() || meio.startsWith(QLatin1Char('0')) ||
            !std::all_of(meio.begin(), meio.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            continue;
        bool ok = false;
        const int n = meio.toInt(&ok);
        if (ok && n > 0)
            l.push_back(n);
    }
    std::sort(l.begin(), l.end());
    return l;
}

QString chaveVersao(const QString& numero, const QString& versao)
{
    return numero + QLatin1Char('\x1f') + versao;
}

} // namespace

QString FalhaTroca::mensagem() const
{
    QString m;
    switch (tipo) {
    case Tipo::PrefixoInvalido:
        m = QStringLiteral("O prefixo \"%1\" não serve: de 1 a 3 letras ou algarismos.").arg(valor);
        break;
    case Tipo::NumeroInvalido:
        m = QStringLiteral("O número \"%1\" não serve: os três primeiros caracteres devem ser letras ou algarismos.")
                .arg(valor);
        break;
    case Tipo::ValorNaoTransportavel:
        m = QStringLiteral("A proposta %1, tabela %2, coluna %3 tem um valor que o arquivo de troca não transporta "
                           "(\";\", quebra de linha ou caractere fora do Windows-1252): \"%4\". Nada foi gravado.")
                .arg(proposta, tabela, coluna, valor);
        break;
    case Tipo::PastaInacessivel:
        m = QStringLiteral("A pasta %1 não pode ser usada.").arg(arquivo);
        break;
    case Tipo::ArquivoNaoGravado:
        m = QStringLiteral("O arquivo %1 não pôde ser gravado.").arg(arquivo);
        break;
    case Tipo::PrimeiroArquivoAusente:
        m = QStringLiteral("Arquivo %1 não encontrado.").arg(arquivo);
        break;
    case Tipo::ArquivoIlegivel:
        m = QStringLiteral("O arquivo %1 não pôde ser lido.").arg(arquivo);
        break;
    case Tipo::Codificacao:
        m = QStringLiteral("Arquivo %1, linha %2: o texto não está em Windows-1252.").arg(arquivo).arg(linha);
        break;
    case Tipo::FimDeLinha:
        m = QStringLiteral("Arquivo %1, linha %2: a linha não termina em CR LF.").arg(arquivo).arg(linha);
        break;
    case Tipo::NumeroDeValores:
        m = QStringLiteral("Arquivo %1, linha %2: número de valores errado para a tabela %3.")
                .arg(arquivo)
                .arg(linha)
                .arg(tabela);
        break;
    case Tipo::ValorIlegivel:
        m = QStringLiteral("Arquivo %1, linha %2: o valor \"%3\" da coluna %4 não pode ser lido.")
                .arg(arquivo)
                .arg(linha)
                .arg(valor, coluna);
        break;
    case Tipo::VersaoSemCabecalho:
        m = QStringLiteral("Arquivo %1, linha %2: a proposta %3 não tem cabeçalho desta versão.")
                .arg(arquivo)
                .arg(linha)
                .arg(proposta);
        break;
    case Tipo::Banco:
        m = tabela.isEmpty() ? detalhe : QStringLiteral("Tabela %1: %2").arg(tabela, detalhe);
        break;
    case Tipo::SemDireito:
        m = QStringLiteral("O usuário %1 não tem direito à exportação e importação de dados.").arg(valor);
        break;
    }
    return m;
}

bool prefixoExportacaoValido(const QString& prefixo)
{
    return !prefixo.isEmpty() && prefixo.size() <= 3 && std::all_of(prefixo.begin(), prefixo.end(), letraOuDigito);
}

ResultadoExportacao exporta(const QSqlDatabase& db, const QString& pasta, const QString& prefixo)
{
    ResultadoExportacao r;
    if (!prefixoExportacaoValido(prefixo)) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PrefixoInvalido;
        f.valor = prefixo;
        r.falha = f;
        return r;
    }
    // Every table read and every value checked before anything is written.
    std::vector<QStringList> linhas; // per table, the lines as text
    std::set<std::pair<QString, QString>> chaves;
    try {
        const QHash<QString, TipoValor> tipos = tiposColunas(db);
        for (const TabelaTroca& t : tabelasTroca()) {
            const std::vector<TipoValor> tiposTabela = tiposDe(tipos, t);
            QStringList colunas;
            for (const QString& c : t.colunas)
                colunas << (c.isEmpty() ? QStringLiteral("NULL") : c);
            QSqlQuery q = db::exec(db,
                                   QStringLiteral("SELECT %1 FROM %2 WHERE NUM_PROPOSTA LIKE ? ESCAPE '!' ORDER BY ")
                                           .arg(colunas.join(QStringLiteral(", ")), t.tabela) +
                                       db::ordemBytes(db, QStringLiteral("NUM_PROPOSTA, VERSAO_PROPOSTA")),
                                   {db::likePrefixo(prefixo)});
            q.setForwardOnly(true);
            const int posVersao = int(t.colunas.indexOf(QStringLiteral("VERSAO_PROPOSTA")));
            QStringList daTabela;
            while (q.next()) {
                QStringList valores;
                for (int i = 0; i < t.valores(); ++i) {
                    if (t.colunas.at(i).isEmpty()) {
                        valores << kComent;
                        continue;
                    }
                    const QString v = textoValor(q.value(i), tiposTabela.at(size_t(i)));
                    if (recusaValor(v) != ValorRecusado::Nenhum) {
                        FalhaTroca f;
                        f.tipo = FalhaTroca::Tipo::ValorNaoTransportavel;
                        f.tabela = t.tabela;
                        f.coluna = t.colunas.at(i);
                        f.proposta = q.value(t.posicaoNumero).toString() + QStringLiteral(" / ") +
                                     q.value(posVersao).toString();
                        f.valor = v;
                        r.falha = f;
                        return r;
                    }
                    valores << v;
                }
                chaves.emplace(q.value(t.posicaoNumero).toString(), q.value(posVersao).toString());
                daTabela << linhaTroca(valores);
            }
            linhas.push_back(std::move(daTabela));
        }
    } catch (const db::DbError& e) {
        r.falha = falhaBanco(e);
        return r;
    }

    QDir dir(pasta);
    if (!dir.exists() && !QDir().mkpath(pasta)) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PastaInacessivel;
        f.arquivo = pasta;
        r.falha = f;
        return r;
    }
    size_t indice = 0;
    for (const TabelaTroca& t : tabelasTroca()) {
        const QStringList& daTabela = linhas.at(indice++);
        ContagemTabela c;
        c.tabela = t.tabela;
        c.linhas = int(daTabela.size());
        // Full files of limit + 1 lines, then the rest, always written (empty when nothing is left).
        const int porArquivo = t.linhasPorArquivo();
        const int arquivos = int(daTabela.size()) / porArquivo + 1;
        for (int n = 1; n <= arquivos; ++n) {
            QByteArray bytes;
            for (int i = (n - 1) * porArquivo; i < std::min<int>(int(daTabela.size()), n * porArquivo); ++i)
                bytes += *codificaCp1252(daTabela.at(i)); // checked above
            QSaveFile arquivo(dir.filePath(t.arquivo(prefixo, n)));
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit()) {
                FalhaTroca f;
                f.tipo = FalhaTroca::Tipo::ArquivoNaoGravado;
                f.arquivo = t.arquivo(prefixo, n);
                r.falha = f;
                return r;
            }
        }
        c.arquivos = arquivos;
        // Files of an earlier export above this one's last would be read as this export's rows.
        for (int n : numerosArquivos(dir, t, prefixo))
            if (n > arquivos)
                QFile::remove(dir.filePath(t.arquivo(prefixo, n)));
        r.tabelas.push_back(c);
    }
    for (const auto& [numero, versao] : chaves)
        r.chaves.push_back(propostas::Chave{numero, versao});
    return r;
}

ResultadoExclusao excluiExportadas(const QSqlDatabase& db, const std::vector<propostas::Chave>& chaves)
{
    ResultadoExclusao r;
    const std::vector<TabelaTroca>& tabelas = tabelasTroca();
    QString tabelaAtual;
    try {
        db::Transaction t(db);
        for (auto it = tabelas.rbegin(); it != tabelas.rend(); ++it) {
            tabelaAtual = it->tabela;
            ContagemTabela c;
            c.tabela = it->tabela;
            // One statement prepared for the table's keys.
            QSqlQuery q(db);
            if (!q.prepare(QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ? AND VERSAO_PROPOSTA = ?").arg(it->tabela)))
                throw db::DbError(q.lastError().text());
            for (const propostas::Chave& k : chaves) {
                q.bindValue(0, k.numero);
                q.bindValue(1, k.versao);
                if (!q.exec())
                    throw db::DbError(q.lastError().text());
                c.linhas += std::max(0, q.numRowsAffected());
            }
            r.tabelas.push_back(c);
        }
        t.commit();
    } catch (const db::DbError& e) {
        r.falha = falhaBanco(e, tabelaAtual);
        r.tabelas.clear();
    }
    return r;
}

namespace {

// Checks and reads one file of a table into the set.
std::optional<FalhaTroca> leArquivo(const QString& caminho, const QString& nome, const TabelaTroca& t,
                                    const std::vector<TipoValor>& tipos, ConjuntoTroca& conjunto,
                                    std::vector<LinhaTroca>& lidas)
{
    auto falha = [&](FalhaTroca::Tipo tipo, int linha) {
        FalhaTroca f;
        f.tipo = tipo;
        f.arquivo = nome;
        f.linha = linha;
        f.tabela = t.tabela;
        return f;
    };
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return falha(FalhaTroca::Tipo::ArquivoIlegivel, 0);
    const QByteArray bytes = arquivo.readAll();
    conjunto.bytes += bytes.size();
    ++conjunto.arquivos;
    const TextoLido texto = decodificaCp1252(bytes);
    if (texto.falha != FalhaCodificacao::Nenhuma)
        return falha(FalhaTroca::Tipo::Codificacao, int(bytes.left(texto.posicao).count('\n')) + 1);
    const QString& s = texto.texto;
    qsizetype inicio = 0;
    int numeroLinha = 0;
    while (inicio < s.size()) {
        ++numeroLinha;
        const qsizetype cr = s.indexOf(QLatin1Char('\r'), inicio);
        const qsizetype lf = s.indexOf(QLatin1Char('\n'), inicio);
        // The line must end in CR LF, with no lone CR or LF inside.
        if (cr < 0 || lf != cr + 1)
            return falha(FalhaTroca::Tipo::FimDeLinha, numeroLinha);
        const QString linha = s.mid(inicio, cr - inicio);
        inicio = lf + 1;
        const QStringList valores = valoresLinha(linha);
        if (valores.size() != t.valores()) {
            FalhaTroca f = falha(FalhaTroca::Tipo::NumeroDeValores, numeroLinha);
            f.valor = QString::number(valores.size());
            return f;
        }
        LinhaTroca l;
        l.arquivo = nome;
        l.linha = numeroLinha;
        for (int i = 0; i < t.valores(); ++i) {
            if (t.colunas.at(i).isEmpty()) {
                l.valores << valores.at(i);
                continue;
            }
            const auto v = leValor(valores.at(i), tipos.at(size_t(i)));
            if (!v) {
                FalhaTroca f = falha(FalhaTroca::Tipo::ValorIlegivel, numeroLinha);
                f.coluna = t.colunas.at(i);
                f.valor = valores.at(i);
                return f;
            }
            l.valores << *v;
        }
        lidas.push_back(std::move(l));
    }
    return std::nullopt;
}

} // namespace

LeituraTroca leConjunto(const QSqlDatabase& db, const QString& pasta, const QString& prefixo)
{
    LeituraTroca r;
    r.conjunto.prefixo = prefixo;
    const QDir dir(pasta);
    const TabelaTroca& cabecalho = tabelasTroca().front();
    if (!QFileInfo::exists(dir.filePath(cabecalho.arquivo(prefixo, 1)))) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::PrimeiroArquivoAusente;
        f.arquivo = QDir::toNativeSeparators(dir.filePath(cabecalho.arquivo(prefixo, 1)));
        r.falha = f;
        return r;
    }
    const QHash<QString, TipoValor> tipos = tiposColunas(db);
    std::set<QString> versoes; // the versions that have a header
    for (const TabelaTroca& t : tabelasTroca()) {
        const std::vector<TipoValor> tiposTabela = tiposDe(tipos, t);
        const int posVersao = int(t.colunas.indexOf(QStringLiteral("VERSAO_PROPOSTA")));
        for (int n : numerosArquivos(dir, t, prefixo)) {
            const QString nome = t.arquivo(prefixo, n);
            std::vector<LinhaTroca> lidas;
            if (auto f = leArquivo(dir.filePath(nome), nome, t, tiposTabela, r.conjunto, lidas)) {
                r.falha = f;
                return r;
            }
            for (LinhaTroca& l : lidas) {
                const QString numero = l.valores.at(t.posicaoNumero).toString();
                const QString versao = l.valores.at(posVersao).toString();
                std::vector<LinhaTroca>& destino = r.conjunto.porNumero[numero][t.tabela];
                if (t.tabela == cabecalho.tabela) {
                    versoes.insert(chaveVersao(numero, versao));
                    // The last line of a version is its header.
                    auto igual = std::find_if(destino.begin(), destino.end(), [&](const LinhaTroca& o) {
                        return o.valores.at(posVersao).toString() == versao;
                    });
                    if (igual != destino.end()) {
                        *igual = std::move(l);
                        continue;
                    }
                } else if (!versoes.count(chaveVersao(numero, versao))) {
                    FalhaTroca f;
                    f.tipo = FalhaTroca::Tipo::VersaoSemCabecalho;
                    f.arquivo = nome;
                    f.linha = l.linha;
                    f.tabela = t.tabela;
                    f.proposta = numero + QStringLiteral(" / ") + versao;
                    r.falha = f;
                    return r;
                }
                destino.push_back(std::move(l));
            }
        }
    }
    return r;
}

ResultadoImportacao importa(const QSqlDatabase& db, const QString& pasta, const QString& numero,
                            const std::function<bool()>& confirmaSobregravar)
{
    ResultadoImportacao r;
    const QString prefixo = numero.left(3);
    if (prefixo.size() < 3 || !std::all_of(prefixo.begin(), prefixo.end(), letraOuDigito)) {
        FalhaTroca f;
        f.tipo = FalhaTroca::Tipo::NumeroInvalido;
        f.valor = numero;
        r.falha = f;
        return r;
    }
    LeituraTroca leitura;
    try {
        leitura = leConjunto(db, pasta, prefixo);
    } catch (const db::DbError& e) {
        r.falha = falhaBanco(e);
        return r;
    }
    if (!leitura.ok()) {
        r.falha = leitura.falha;
        return r;
    }
    return importa(db, leitura.conjunto, numero, confirmaSobregravar);
}

ResultadoImportacao importa(const QSqlDatabase& db, const ConjuntoTroca& conjunto, const QString& numero,
                            const std::function<bool()>& confirmaSobregravar)
{
    ResultadoImportacao r;
    const auto achado = conjunto.porNumero.find(numero);
    if (achado == conjunto.porNumero.end()) {
        r.situacao = ResultadoImportacao::Situacao::NaoEncontrada;
        return r;
    }
    QString tabelaAtual;
    try {
        const bool existe =
            db::first(db, QStringLiteral("SELECT 1 FROM PROPOSTA WHERE NUM_PROPOSTA = ?"), {numero}).has_value();
        if (existe && !(confirmaSobregravar && confirmaSobregravar())) {
            r.situacao = ResultadoImportacao::Situacao::Cancelada;
            return r;
        }
        db::Transaction t(db);
        const std::vector<TabelaTroca>& tabelas = tabelasTroca();
        for (auto it = tabelas.rbegin(); it != tabelas.rend(); ++it) {
            tabelaAtual = it->tabela;
            db::exec(db, QStringLiteral("DELETE FROM %1 WHERE NUM_PROPOSTA = ?").arg(it->tabela), {numero});
        }
        for (const TabelaTroca& tab : tabelas) {
            tabelaAtual = tab.tabela;
            ContagemTabela c;
            c.tabela = tab.tabela;
            const auto linhas = achado->second.find(tab.tabela);
            if (linhas != achado->second.end() && !linhas->second.empty()) {
                QStringList colunas;
                std::vector<int> posicoes;
                for (int i = 0; i < tab.valores(); ++i) {
                    if (tab.colunas.at(i).isEmpty())
                        continue;
                    colunas << tab.colunas.at(i);
                    posicoes.push_back(i);
                }
                db::Lote lote(db, tab.tabela, colunas);
                QVariantList valores;
                for (const LinhaTroca& l : linhas->second) {
                    valores.clear();
                    for (int i : posicoes)
                        valores << l.valores.at(i);
                    lote.adiciona(valores);
                }
                lote.descarrega();
                c.linhas = int(lote.gravadas());
            }
            r.tabelas.push_back(c);
        }
        t.commit();
        r.situacao = ResultadoImportacao::Situacao::Importada;
    } catch (const db::DbError& e) {
        r.situacao = ResultadoImportacao::Situacao::Falhou;
        r.falha = falhaBanco(e, tabelaAtual);
        r.tabelas.clear();
    }
    return r;
}

namespace {

std::optional<FalhaTroca> recusaOperador(const QSqlDatabase& db, const Operador& o)
{
    try {
        if (ehAdministrador(db, o.login, o.administradores))
            return std::nullopt;
    } catch (const db::DbError& e) {
        return falhaBanco(e);
    }
    FalhaTroca f;
    f.tipo = FalhaTroca::Tipo::SemDireito;
    f.valor = o.login;
    return f;
}

} // namespace

ResultadoExportacao exporta(const QSqlDatabase& db, const Operador& operador, const QString& pasta,
                            const QString& prefixo)
{
    if (auto f = recusaOperador(db, operador)) {
        ResultadoExportacao r;
        r.falha = f;
        return r;
    }
    return exporta(db, pasta, prefixo);
}

ResultadoExclusao excluiExportadas(const QSqlDatabase& db, const Operador& operador,
                                   const std::vector<propostas::Chave>& chaves)
{
    if (auto f = recusaOperador(db, operador)) {
        ResultadoExclusao r;
        r.falha = f;
        return r;
    }
    return excluiExportadas(db, chaves);
}

ResultadoImportacao importa(const QSqlDatabase& db, const Operador& operador, const QString& pasta,
                            const QString& numero, const std::function<bool()>& confirmaSobregravar)
{
    if (auto f = recusaOperador(db, operador)) {
        ResultadoImportacao r;
        r.falha = f;
        return r;
    }
    return importa(db, pasta, numero, confirmaSobregravar);
}

} // namespace vortiga::troca
