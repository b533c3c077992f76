# Script lines for moves the window tests make in the rooms. Source it and print them into a
# test's script between its own lines.

knock_over() {  # three head taps, each after the last reaction: Cubby falls over, dizzy
    printf 'tap //Head\nwait 1.2\ntap //Head\nwait 1.2\ntap //Head\n'
}
open_toilet_door() {  # the finger slides the bathroom's toilet door open: Cubby goes to the toilet
    printf 'press 470 400\nmove 420 400\nmove 360 400\nmove 300 400\nmove 240 400\nrelease\n'
}
