# SPDX-License-Identifier: GPL-3.0-or-later
# The checks that the build runs on the data files: the files of the project
# pass them, and a file with one fault of each kind is refused with a message
# that names its line.
#
#   cmake -DTOOL=<make_corpus_tables> -DDATA=<data folder> -P check_corpus_tables.cmake
#
# The files it writes go to a folder of the run's own under the temporary
# folder, removed at the end, so that any user may run it on any build.
set(failures "")

function(run table file out_status out_error)
    execute_process(COMMAND ${TOOL} ${table} ${file} ${WORK}/${table}_table.cpp
                    RESULT_VARIABLE status ERROR_VARIABLE error)
    set(${out_status} "${status}" PARENT_SCOPE)
    set(${out_error} "${error}" PARENT_SCOPE)
endfunction()

# The file of `table` with the text `from` (which must occur once) written
# `to` is refused with a message matching `message`.
function(expect_refused table from to message)
    file(READ ${DATA}/${table}.tsv text)
    string(FIND "${text}" "${from}" first)
    string(FIND "${text}" "${from}" last REVERSE)
    if(first LESS 0 OR NOT first EQUAL last)
        list(APPEND failures "${table}: the text to change is not there once: ${from}")
        set(failures "${failures}" PARENT_SCOPE)
        return()
    endif()
    string(REPLACE "${from}" "${to}" text "${text}")
    file(WRITE ${WORK}/${table}.tsv "${text}")
    run(${table} ${WORK}/${table}.tsv status error)
    if(status EQUAL 0 OR NOT error MATCHES "${message}")
        list(APPEND failures "${table}: «${to}» gave ${status}: ${error} (wanted: ${message})")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()

if(DEFINED ENV{TMPDIR} AND IS_DIRECTORY "$ENV{TMPDIR}")
    set(tmp "$ENV{TMPDIR}")
else()
    set(tmp /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(WORK "${tmp}/tallyra-corpus-tables-${tag}")
file(MAKE_DIRECTORY ${WORK})
foreach(table divisions surah-facts modern-spelling)
    run(${table} ${DATA}/${table}.tsv status error)
    if(NOT status EQUAL 0)
        list(APPEND failures "${table}: the project's file is refused: ${error}")
    endif()
endforeach()

expect_refused(divisions "\n3000\t19\t37\t148\t5\t370\t319\t0\n" "\n"
               "divisions.tsv:6236: 6235 verse lines instead of 6236")
expect_refused(divisions "\n100\t1\t2\t6\t1\t14\t12\t0\n" "\n100\t1\t2\t6\t1\t14\t14\t0\n"
               "divisions.tsv:101: ruku goes from 12 to 14")
expect_refused(divisions "\n100\t1\t2\t6\t1\t14\t12\t0\n" "\n100\t1\t3\t6\t1\t14\t12\t0\n"
               "divisions.tsv:101: the quarter, hizb and juz do not agree")
expect_refused(divisions "\n1160\t9\t18\t70\t2\t176\t145\t1\n" "\n1160\t9\t18\t70\t2\t176\t145\t0\n"
               "divisions.tsv:6237: 14 verses of prostration instead of 15")
expect_refused(surah-facts "\n10\t1365\t109\t51\t11\t1\n" "\n10\t1365\t109\t51\t11\t2\n"
               "surah-facts.tsv:11: meccan «2» is not a number from 0 to 1")
expect_refused(surah-facts "\n10\t1365\t109\t51\t11\t1\n" "\n10\t1365\t109\t113\t11\t1\n"
               "surah-facts.tsv:11: revelation_order 113 is given twice")
expect_refused(surah-facts "\n9\t1236\t129\t113\t16\t0\n" "\n9\t1236\t128\t113\t16\t0\n"
               "surah-facts.tsv:11: first_verse «1365» is not a number from 1364 to 1364")
expect_refused(modern-spelling "\nابراهيم\tابرهم\tابرهم\t15\n" "\nابراهيم\tابرهم\tابرهم\t50\n"
               "modern-spelling.tsv:25: the spellings of «ابراهيم» are not the most frequent first")
expect_refused(modern-spelling "\nابراهيم\tابرهم\tابرهم\t15\n" "\nابراهيم\tابرهم\tابرهم\t15\t\n"
               "modern-spelling.tsv:25: 5 fields instead of 4")
expect_refused(modern-spelling "\nنبا\tنبوا\tنبوا\t4\n" "\nنبا\tنبوا\tنبؤا\t4\n"
               "modern-spelling.tsv:1617: «نبؤا» is not words of the 28 letters")
expect_refused(modern-spelling "\nنبا\tنبوا\tنبوا\t4\n" "\nنبا  \tنبوا\tنبوا\t4\n"
               "modern-spelling.tsv:1617: modern «نبا  » is not one or two words")

file(REMOVE_RECURSE ${WORK})
if(failures)
    list(JOIN failures "\n" report)
    message(FATAL_ERROR "${report}")
endif()
